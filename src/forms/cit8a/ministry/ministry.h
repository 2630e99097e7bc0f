// The CIT-8A return's Ministry document `Deklaracja` in every schema generation: written without namespace or in
// template 1447 as the period requires, read also in templates 765 and 1080.
#pragma once

#include "declaration/ministry.h"
#include "forms/attachments/ministry/elements.h"

#include <functional>

namespace tarvo::forms::cit8a {

declaration::ministry::MinistryXml ministryXml();

/// The templates of one group's return, in the order of their generations, and the return's system code.
struct GroupReturnTemplates {
    QString systemCode;
    /// The schema of the documents without namespace, on the e-declaration portal.
    QString plainSchema;
    /// Only read: the template of 2012 and of 2013, under the schema versions "2-0E" and "2-1E".
    QString of2012;
    QString of2013;
    /// Written from the tax years that the namespace-free document no longer serves.
    QString of2014;
};

/// The four generations of a group's return: a tax year begun before November 2009 or ended before the end of
/// September 2011 goes without namespace, later ones in the template of 2014; the templates of 2012 and 2013 are read.
declaration::ministry::MinistryXml groupReturnMinistryXml(const GroupReturnTemplates& templates,
    const std::function<declaration::ministry::Node(ministry::Schema)>& writer,
    const std::function<std::vector<declaration::ministry::Read>(ministry::Schema, const QString& citst)>& reader);

} // namespace tarvo::forms::cit8a
