// A form whose main document prints over one of two layouts by its period: each layout is laid out, and the period
// chooses the one a print runs over.
#include "support/testing.h"

#include "declaration/declaration.h"
#include "forms/registry.h"
#include "printing/declaration_print.h"
#include "printing/declaration_template.h"

namespace tarvo::printing {
namespace {

TEST(ReportChoice, ThePeriodStartChoosesTheLayoutOfTheMainDocument)
{
    const declaration::RegisteredForm& cit6r = forms::registry().find("CIT-6R", 2);
    QStringList names;
    for (const Template& report : formTemplates(*cit6r.form))
        names << report.name();
    EXPECT_TRUE(names.contains("cit6r_02"));
    EXPECT_TRUE(names.contains("cit6r_02_1"));

    declaration::Declaration declaration(*cit6r.form, *cit6r.rules);
    const auto reportFrom = [&](const QDate& start) {
        declaration.store({}, declaration.field("c_form.info_okresod"), start);
        return reportOf(declaration, {});
    };
    EXPECT_EQ(reportFrom(QDate(2011, 12, 31)), "cit6r_02");
    EXPECT_EQ(reportFrom(QDate(2012, 1, 1)), "cit6r_02_1");
    EXPECT_EQ(reportFrom(QDate()), "cit6r_02") << "an empty start counts as earlier";
}

} // namespace
} // namespace tarvo::printing
