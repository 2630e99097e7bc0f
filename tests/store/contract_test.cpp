// The behaviour that every back end of the store must show alike.
#include "support/testing.h"

#include "backends.h"
#include "core/clock.h"
#include "store/data_store.h"
#include "store/rules.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

using namespace tarvo;
using namespace tarvo::store;
using testing::ElementsAre;

namespace {

using BackendFactory = std::function<std::unique_ptr<test::StoreBackend>()>;

// The name becomes the suffix of the test's name, where GoogleTest allows letters, digits and
// underscores; "sqliteOdbc" fits, while the back end's own "sqlite-odbc" would not. PrintTo keeps
// failure messages readable, as a std::function has no useful printed form.
struct NamedFactory {
    const char* name;
    BackendFactory make;

    friend void PrintTo(const NamedFactory& factory, std::ostream* out) { *out << factory.name; }
};

// Every test gets a back end of its own with an empty store, so keys start at 1 and lists hold
// only what the test added.
class StoreContract : public testing::TestWithParam<NamedFactory> {
protected:
    void SetUp() override
    {
        backend_ = GetParam().make();
        // A skip in SetUp keeps the test body from running, so store() is not reached while store_
        // is null.
        if (const QString why = backend_->unavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        store_ = backend_->create();
    }
    // Closes the store while its back end, which deletes the data, still exists.
    void TearDown() override { store_.reset(); }

    Store& store() { return *store_; }

    int addCompany(const QString& firma, const QString& grupa = "A")
    {
        return store().addCompany({.firma = firma, .nazwa = firma + " sp. z o.o.", .info = "<FIRMA/>", .grupa = grupa});
    }

    // Builds a record in memory only; add() stores it and returns the key. A null firid means no
    // company and a null okres no period.
    static Declaration declaration(std::optional<int> firid, const QString& typ, std::optional<QString> okres,
        const QString& grupa = "CIT", int sendstat = sendstate::editable)
    {
        Declaration d;
        d.firid = firid;
        d.grupa = grupa;
        d.typ = typ;
        d.wer = "01";
        d.okres = std::move(okres);
        d.opis = "Zeznanie";
        d.data = QDateTime(QDate(2024, 3, 1), QTime(12, 30, 5));
        d.form = "<FORM TYP=\"" + typ + "\"/>";
        d.sendstat = sendstat;
        return d;
    }

    int add(const Declaration& d) { return store().addDeclaration(d); }

    // Keeps the order of the store's answer, so comparing with a list checks the sorting together
    // with the filter.
    QList<int> keys(const DeclarationQuery& query)
    {
        QList<int> result;
        for (const DeclarationListRow& row : store().declarations(query))
            result << row.frmid;
        return result;
    }

    // Declared before store_ so that it is destroyed after it.
    std::unique_ptr<test::StoreBackend> backend_;
    std::unique_ptr<Store> store_;
};

// Companies and declarations are numbered separately: the first of each gets 1. With no
// declarations the range of periods is a pair of nulls.
TEST_P(StoreContract, NewStoreIsEmptyAndNumbersFromOne)
{
    EXPECT_TRUE(store().companies({}).empty());
    EXPECT_TRUE(store().declarations({}).empty());
    EXPECT_EQ(store().periodRange(), std::make_pair(std::optional<QString>(), std::optional<QString>()));
    EXPECT_EQ(addCompany("ALFA"), 1);
    EXPECT_EQ(add(declaration(std::nullopt, "CIT-8", "2023")), 1);
    EXPECT_EQ(add(declaration(1, "CIT-8", "2024")), 2);
}

TEST_P(StoreContract, KeepsEveryColumnExactly)
{
    const int firid = addCompany("ŻÓŁW");
    Declaration d = declaration(firid, "CIT-8", "202312");
    // What every back end keeps as it is; the folder's code page decides the rest.
    d.opis = QString("Zażółć gęślą jaźń ") + QChar(0x20AC) + " „cudzysłów”";
    d.form = "<FORM>" + QString(100000, 'x') + "</FORM>";
    d.formmf = "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/\">ą</Deklaracja>";
    // The explicit length keeps the zero byte at the start, which would otherwise end the array.
    // Twelve counts the eleven bytes written and the literal's closing zero.
    d.attach = QByteArray("\0\1\2\xff binary", 12);
    d.valid = "E";
    d.valinfo = "2 błędy";
    d.sigtype = "Q";
    d.sigform = "<Signed>\n  <a>1</a>\n</Signed>";
    d.gate = "T";
    d.sentdate = QDateTime(QDate(2024, 4, 2), QTime(8, 0, 1));
    d.refid = "0123456789abcdef0123456789abcdef";
    d.recvdate = QDateTime(QDate(2024, 4, 3), QTime(23, 59, 59));
    d.upo = "<Potwierdzenie>\n  <b>x</b>\n</Potwierdzenie>";
    d.mfstatus = 200;
    d.mfstatinfo = "Przyjęto";
    // The key is copied into the record so that the whole of it can be compared with what was
    // read.
    d.frmid = add(d);
    EXPECT_EQ(store().declaration(d.frmid), d);

    const Company company = store().company(firid);
    EXPECT_EQ(company.firma, "ŻÓŁW");
    EXPECT_EQ(company.info, "<FIRMA/>");
}

// A null must come back as null, not as 0 or an empty text, because lists and sending rules treat
// a missing value differently.
TEST_P(StoreContract, DeclarationWithoutCompanyOrPeriodKeepsNulls)
{
    const int frmid = add(declaration(std::nullopt, "NIP-1", std::nullopt, "NIP", sendstate::notElectronic));
    const Declaration stored = store().declaration(frmid);
    EXPECT_EQ(stored.firid, std::nullopt);
    EXPECT_EQ(stored.okres, std::nullopt);
    EXPECT_EQ(stored.formmf, std::nullopt);
    EXPECT_EQ(stored.attach, std::nullopt);
}

TEST_P(StoreContract, MissingRowsAreReportedAsNotFound)
{
    EXPECT_ERROR(store().declaration(42), "rekord nie znaleziony");
    EXPECT_ERROR(store().company(42), "rekord nie znaleziony");
}

TEST_P(StoreContract, TooLongTextIsRefusedNotCut)
{
    Declaration d = declaration(std::nullopt, "CIT-8", "2023");
    d.opis = QString(201, 'o');
    EXPECT_ERROR(add(d), "opis");
    // Made valid again so that the next error can only come from okres, which has seven characters
    // here. The message names the offending column.
    d.opis = "ok";
    d.okres = "2023011";
    EXPECT_ERROR(add(d), "okres");
    EXPECT_TRUE(store().declarations({}).empty());
}

// Seven declarations that differ in company, type, period and group serve all the queries below.
// Expected lists are in the default order unless the query gives its own.
TEST_P(StoreContract, ListsJoinTheCompanyAndFilter)
{
    const int alfa = addCompany("ALFA");
    const int beta = addCompany("BETA");
    const int a1 = add(declaration(alfa, "CIT-8", "2023"));
    const int a2 = add(declaration(alfa, "CIT-8", "202312", "CIT"));
    const int a3 = add(declaration(alfa, "CIT-8", "202301", "CIT"));
    const int b1 = add(declaration(beta, "IFT-2R", "202312", "CIT"));
    const int b2 = add(declaration(beta, "CIT-8", "2022"));
    const int n1 = add(declaration(std::nullopt, "NIP-1", std::nullopt, "NIP", sendstate::notElectronic));
    // A company key of 0 counts as no company, like null: this row is listed with n1 by the "none"
    // scope and by the dash key.
    Declaration zero = declaration(0, "PIT-4", "2023", "PIT");
    const int n2 = add(zero);

    // The default order: the latest period first, months before the year, without a period last, then by type.
    EXPECT_THAT(keys({}), ElementsAre(a2, b1, a3, a1, n2, b2, n1));

    const auto rows = store().declarations({.company = CompanyScope::of(beta)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].firma, "BETA");
    EXPECT_EQ(rows[0].typ, "IFT-2R");

    struct Case {
        const char* what;
        DeclarationQuery query;
        QList<int> expected;
    };
    // Patterns and text tests ignore letter case, so "nip" finds NIP and "ft" finds IFT-2R.
    // "2023*" matches 2023, 202301 and 202312. "**" also lists n1, which has no period. A percent
    // sign typed by the user is looked for as such and finds nothing, although SQL's LIKE would
    // take it for a wildcard.
    const Case cases[] = {
        {"without a company: null or 0", {.company = CompanyScope::none()}, {n2, n1}},
        {"company key text", {.company = CompanyScope::fromKey(QString::number(alfa))}, {a2, a3, a1}},
        {"dash key", {.company = CompanyScope::fromKey("-")}, {n2, n1}},
        {"group", {.grupa = Pattern("nip")}, {n1}},
        {"group pattern", {.grupa = Pattern("*I*")}, {a2, b1, a3, a1, n2, b2, n1}},
        {"year lists its months and itself", {.okres = Pattern("2023*")}, {a2, b1, a3, a1, n2}},
        {"month", {.okres = Pattern("202312")}, {a2, b1}},
        {"any period lists those without", {.okres = Pattern("**")}, {a2, b1, a3, a1, n2, b2, n1}},
        {"form type", {.typ = QString("CIT-8")}, {a2, a3, a1, b2}},
        {"states", {.sendstats = {sendstate::notElectronic}}, {n1}},
        {"text contains", {.texts = {{DeclarationColumn::typ, TextTest::contains, "ft"}}}, {b1}},
        {"text begins", {.texts = {{DeclarationColumn::firma, TextTest::beginsWith, "AL"}}}, {a2, a3, a1}},
        {"text equals", {.texts = {{DeclarationColumn::typ, TextTest::equals, "CIT-8"}}}, {a2, a3, a1, b2}},
        {"typed wildcards are literal", {.texts = {{DeclarationColumn::typ, TextTest::contains, "%"}}}, {}},
        {"sorted by key descending",
            {.company = CompanyScope::of(alfa), .order = {{DeclarationColumn::frmid, SortOrder::descending}}},
            {a3, a2, a1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(c.query), c.expected) << c.what;
    // The date column takes no text test, so the query is refused instead of being run without the
    // filter.
    EXPECT_ERROR(keys({.texts = {{DeclarationColumn::data, TextTest::contains, "1"}}}), "caFilter()");
    // The periods compare as text: 202312 comes after 2023 because it is the longer of two texts
    // with the same start. The declaration without a period does not count.
    EXPECT_EQ(store().periodRange(), std::make_pair(std::optional<QString>("2022"), std::optional<QString>("202312")));
}

// The two sending times lie one second apart, on either side of a month's end, to show how the
// range treats its limits.
TEST_P(StoreContract, ListsBySendingTime)
{
    Declaration d = declaration(std::nullopt, "CIT-8", "2023", "CIT", sendstate::sent);
    d.sentdate = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59));
    const int may = add(d);
    d.sentdate = QDateTime(QDate(2024, 6, 1), QTime(0, 0, 0));
    const int june = add(d);
    d.sentdate = std::nullopt;
    d.sendstat = sendstate::handedOver;
    const int waiting = add(d);
    // The upper limit is included: june was sent at exactly 2024-06-01 00:00:00 and is still
    // listed.
    EXPECT_EQ(keys({.sendstats = {sendstate::sent},
                  .sentFrom = QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                  .sentTo = QDateTime(QDate(2024, 6, 1), QTime(0, 0))}),
        (QList<int>{may, june}));
    // In ascending order a missing sending time comes first, so the declaration still waiting
    // precedes the sent ones.
    EXPECT_EQ(keys({.sendstats = {2, 3, 4, 9}, .order = {{DeclarationColumn::sentdate}, {DeclarationColumn::frmid}}}),
        (QList<int>{waiting, may, june}));
}

// BETA is added first but listed second, since companies are sorted by name. The short name is
// unique regardless of letter case, so "alfa" clashes with ALFA.
TEST_P(StoreContract, CompaniesListFilterAndKeepTheirNamesUnique)
{
    const int beta = addCompany("BETA", "B");
    const int alfa = addCompany("ALFA", "A");
    EXPECT_THAT(store().companies({}),
        ElementsAre(testing::Field(&CompanyListRow::firid, alfa), testing::Field(&CompanyListRow::firid, beta)));
    EXPECT_EQ(store().companies({.grupa = Pattern("B")}).size(), 1u);
    EXPECT_EQ(store().companies({.firma = QString("alfa")}).size(), 1u);
    EXPECT_EQ(store().companyGroups(), (QStringList{"A", "B"}));

    EXPECT_ERROR(addCompany("alfa"), "Już istnieje firma o takiej nazwie skróconej.");
    // Values are bound, never written into the statement.
    const int quoted = addCompany("O'Brien'); --", "'");
    EXPECT_EQ(store().company(quoted).firma, "O'Brien'); --");
    EXPECT_EQ(store().companies({.grupa = Pattern("'")}).size(), 1u);
    const Company read = store().company(beta);
    Company renamed = read;
    renamed.firma = "ALFA";
    // saveCompany takes the row as it was read and the row as it should be. The refused save
    // changes nothing, so the same read copy still serves for the next one.
    EXPECT_ERROR(store().saveCompany(read, renamed), "Już istnieje firma");
    // Keeping its own name must not count as a clash with itself.
    renamed.firma = "BETA";
    renamed.nazwa = "Beta S.A.";
    store().saveCompany(read, renamed);
    EXPECT_EQ(store().company(beta), renamed);
    // The copy went stale with the save above, so using it again is refused.
    EXPECT_ERROR(store().saveCompany(read, renamed), "zmieniony");
}

// The refusal depends on the declarations: ALFA has one and stays, BETA has none and goes.
TEST_P(StoreContract, CompanyWithDeclarationsCannotBeDeleted)
{
    const int alfa = addCompany("ALFA");
    const int beta = addCompany("BETA");
    add(declaration(alfa, "CIT-8", "2023"));
    EXPECT_ERROR(store().deleteCompany(store().company(alfa)), "posiada wypełnione deklaracje");
    store().deleteCompany(store().company(beta));
    EXPECT_EQ(store().companies({}).size(), 1u);
}

// A change passes the declaration as it was read, and the store refuses when the row no longer
// matches it. This lets several windows or processes work without holding locks while a user
// edits.
TEST_P(StoreContract, ChangesFailWhenTheRowChangedMeanwhile)
{
    const int frmid = add(declaration(std::nullopt, "CIT-8", "2023"));
    const Declaration window = store().declaration(frmid);

    // Another window hands the declaration over while the first still shows it.
    auto other = backend_->reopen();
    // The second store reads its own copy, so this succeeds and leaves the window's copy out of
    // date.
    other->handOver(other->declaration(frmid));

    Declaration edited = window;
    edited.opis = "Nadpisane";
    // Saving, deleting and handing over all make the same comparison, and the checks after them
    // show that none of them altered the row.
    EXPECT_ERROR(store().saveDeclaration(window, edited), "zmieniony");
    EXPECT_ERROR(store().deleteDeclaration(window), "zmieniony");
    EXPECT_ERROR(store().handOver(window), "zmieniony");
    const Declaration stored = store().declaration(frmid);
    EXPECT_EQ(stored.sendstat, sendstate::handedOver);
    EXPECT_EQ(stored.valid, "O");
    EXPECT_EQ(stored.opis, "Zeznanie");

    // Once re-read, the state decides.
    edited = stored;
    // The read copy is current now, so the comparison passes and the refusal comes from the state
    // of the declaration.
    edited.opis = "Nadpisane";
    EXPECT_ERROR(store().saveDeclaration(stored, edited), "Deklaracja została wysłana i nie może już być edytowana.");
    EXPECT_ERROR(store().deleteDeclaration(stored), "ponieważ została wysłana");
    EXPECT_EQ(store().declaration(frmid), stored);
}

// The texts differ only as "Zeznanie" and "zeznanie". A database that compares text without regard
// to case would find them equal and let the second save overwrite the first, so the comparison has
// to be exact.
TEST_P(StoreContract, ALetterCaseChangeMeanwhileIsAChangeToo)
{
    const int frmid = add(declaration(std::nullopt, "CIT-8", "2023"));
    const Declaration window = store().declaration(frmid);
    Declaration lower = window;
    lower.opis = "zeznanie";
    // The second store is a temporary and closes at the end of this statement, before the first
    // one saves.
    backend_->reopen()->saveDeclaration(window, lower);
    Declaration edited = window;
    edited.form = "<FORM/>";
    EXPECT_ERROR(store().saveDeclaration(window, edited), "zmieniony");
}

TEST_P(StoreContract, SavesAndDeletesWhatWasRead)
{
    const int frmid = add(declaration(std::nullopt, "CIT-8", "2023"));
    Declaration read = store().declaration(frmid);
    Declaration edited = read;
    edited.opis = "Korekta";
    edited.formmf = "<a/>";
    // A value can also be taken away: the period has to become null in the store.
    edited.okres = std::nullopt;
    store().saveDeclaration(read, edited);
    EXPECT_EQ(store().declaration(frmid), edited);
    // Passes the edited record because that is what the store holds now; the original copy would
    // be refused.
    store().deleteDeclaration(edited);
    EXPECT_TRUE(store().declarations({}).empty());
    // A row that is gone gives the same message as a changed one, because neither matches the copy
    // passed in.
    EXPECT_ERROR(store().deleteDeclaration(edited), "zmieniony");
}

// saveProperties is the way to correct a declaration that can no longer be edited. It takes the
// description, the period and the company from the new record and silently ignores the rest.
TEST_P(StoreContract, PropertiesOfASentDeclarationAreSavedAndNothingElse)
{
    const int firid = addCompany("ALFA");
    Declaration d = declaration(std::nullopt, "CIT-8", "2023", "CIT", sendstate::sent);
    d.refid = "ref";
    d.sigform = "<s/>";
    const int frmid = add(d);
    const Declaration read = store().declaration(frmid);

    Declaration edited = read;
    edited.opis = "Korekta";
    edited.okres = "202312";
    edited.firid = firid;
    // This and the new state must not reach the store; the expected record below starts from the
    // read one and lacks them.
    edited.formmf = "<nadpisane/>";
    edited.sendstat = sendstate::editable;
    store().saveProperties(read, edited);
    Declaration expected = read;
    expected.opis = "Korekta";
    expected.okres = "202312";
    expected.firid = firid;
    EXPECT_EQ(store().declaration(frmid), expected);

    // A save from a window that read the declaration before it changed is refused.
    EXPECT_ERROR(store().saveProperties(read, edited), "zmieniony");
    EXPECT_EQ(store().declaration(frmid), expected);
}

// Withdrawing returns a declaration to the editable state and wipes the traces of sending. Whether
// it may happen depends on the state and, for a sent declaration, on the gate.
TEST_P(StoreContract, WithdrawFollowsTheSendingRoad)
{
    struct Case {
        int sendstat;
        std::optional<QString> gate;
        bool allowed;
    };
    // The gate decides for a sent declaration: with "T" it may be withdrawn, with "P" or "U" it
    // may not. A rejected one may be, even with "P". An editable one has nothing to withdraw.
    const Case cases[] = {
        {sendstate::handedOver, std::nullopt, true},
        {sendstate::rejected, QString("P"), true},
        {sendstate::sent, QString("T"), true},
        {sendstate::accepted, QString("T"), true},
        {sendstate::sent, QString("P"), false},
        {sendstate::sent, QString("U"), false},
        {sendstate::editable, std::nullopt, false},
    };
    for (const Case& c : cases) {
        Declaration d = declaration(std::nullopt, "CIT-8", "2023", "CIT", c.sendstat);
        // These fields are filled in every case, so that the check for null afterwards means they
        // were cleared and not that they were never set.
        d.gate = c.gate;
        d.refid = "ref";
        d.upo = "<upo/>";
        d.mfstatus = 300;
        const int frmid = add(d);
        const Declaration read = store().declaration(frmid);
        if (c.allowed) {
            store().withdraw(read);
            const Declaration after = store().declaration(frmid);
            EXPECT_EQ(after.sendstat, sendstate::editable);
            EXPECT_EQ(after.gate, std::nullopt);
            EXPECT_EQ(after.refid, std::nullopt);
            EXPECT_EQ(after.upo, std::nullopt);
            EXPECT_EQ(after.mfstatus, std::nullopt);
        } else {
            // The message ends with the number of the state, and a refusal must leave the row
            // exactly as it was.
            EXPECT_ERROR(store().withdraw(read), ("dataDelete(): Niepoprawny status: " + std::to_string(c.sendstat)));
            EXPECT_EQ(store().declaration(frmid), read);
        }
    }
}

TEST_P(StoreContract, RecordsSending)
{
    const int frmid = add(declaration(std::nullopt, "CIT-8", "2023", "CIT", sendstate::handedOver));
    const Declaration read = store().declaration(frmid);
    const SendingRecord sent{.sendstat = sendstate::sent,
        .sigform = QString("<s/>"),
        .gate = QString("P"),
        .sentdate = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)),
        .refid = QString("abc"),
        .mfstatus = 301,
        .mfstatinfo = QString("Przetwarzanie")};
    store().recordSending(read, sent);
    const Declaration after = store().declaration(frmid);
    // The rules compute the expected record, so every back end has to store the same result as
    // they give.
    EXPECT_EQ(after, rules::withSending(read, sent));
    // Recording again from the old copy fails, so one sending cannot be written over another
    // unnoticed.
    EXPECT_ERROR(store().recordSending(read, sent), "zmieniony");
}

// Both writers choose new keys at the same time. If a key were picked and used in separate
// unprotected steps, the two could take the same one or lose a row.
TEST_P(StoreContract, TwoWritersAppendingAtOnceGetDistinctKeys)
{
    constexpr int perWriter = 40;
    QList<int> keys[2];
    QString failures[2];
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < 2; ++w) {
        // The index is captured by value because the loop goes on while the thread runs. Each
        // thread writes only to its own element of keys and failures, so no lock is needed.
        threads.emplace_back(QThread::create([&, w] {
            try {
                // Each writer has a connection of its own, as another process would.
                auto own = backend_->reopen();
                for (int i = 0; i < perWriter; ++i)
                    keys[w] << own->addDeclaration(declaration(std::nullopt, "CIT-8", "2023"));
            } catch (const Error& error) {
                // An exception leaving the thread would end the program, so the message is kept
                // and checked after the threads have finished.
                failures[w] = error.message();
            }
        }));
        threads.back()->start();
    }
    // Must come before any assertion that can return early, as the threads use this function's
    // local variables.
    for (auto& thread : threads)
        thread->wait();
    ASSERT_EQ(failures[0], QString());
    ASSERT_EQ(failures[1], QString());
    QSet<int> all(keys[0].begin(), keys[0].end());
    all.unite(QSet<int>(keys[1].begin(), keys[1].end()));
    // A key given out twice would collapse in the set and leave fewer than 80; the next line
    // checks that no row was lost.
    EXPECT_EQ(all.size(), 2 * perWriter);
    EXPECT_EQ(store().declarations({}).size(), size_t(2 * perWriter));
}

// The environment variable carries the data source to the child process; without it the helper
// test skips itself.
constexpr const char* appendToVariable = "TARVO_TEST_APPEND_TO";
// Used on both sides: the child appends this many, and the parent expects twice as many.
constexpr int appendedByEachProcess = 150;

// Starts this same test program twice, limited to the helper test, so that the writers share no
// memory and only the store itself can keep them apart.
TEST_P(StoreContract, TwoProcessesAppendingAtOnceGetDistinctKeys)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int p = 0; p < 2; ++p) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(appendToVariable, backend_->dataSource());
        process->setProcessEnvironment(environment);
        // Errors of the child appear among this test's own, while its standard output is kept for
        // reading the keys.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StoreAppender.AppendsForAnotherTest"});
        processes.push_back(std::move(process));
    }
    QSet<QString> keys;
    for (auto& process : processes) {
        // Waits up to two minutes for each process.
        ASSERT_TRUE(process->waitForFinished(120'000));
        EXPECT_EQ(process->exitCode(), 0);
        for (const QByteArray& line : process->readAllStandardOutput().split('\n')) {
            // GoogleTest writes its progress to the same output, so the keys are told apart by
            // their prefix: "key 17" adds "17".
            if (line.startsWith("key "))
                keys.insert(QString::fromLatin1(line.mid(4)));
        }
    }
    // 300 distinct keys are expected; a duplicate from either process would make the set smaller.
    EXPECT_EQ(keys.size(), 2 * appendedByEachProcess);
    EXPECT_EQ(store().declarations({}).size(), size_t(2 * appendedByEachProcess));
}

} // namespace

/// The other process of TwoProcessesAppendingAtOnceGetDistinctKeys; does nothing when run on its own.
TEST(StoreAppender, AppendsForAnotherTest)
{
    const QString dataSource = qEnvironmentVariable(appendToVariable);
    if (dataSource.isEmpty())
        GTEST_SKIP() << "run by TwoProcessesAppendingAtOnceGetDistinctKeys";
    auto store = openStore(dataSource);
    Declaration d;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.opis = "Z innego procesu";
    d.data = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    d.form = "<FORM/>";
    d.sendstat = sendstate::editable;
    // The same record is added each time; only the key that the store assigns differs, and it is
    // printed for the parent to collect.
    for (int i = 0; i < appendedByEachProcess; ++i)
        printf("key %d\n", store->addDeclaration(d));
    fflush(stdout);
}

// Runs every test of the contract once for each back end, under names ending in "/folder",
// "/sqliteOdbc" or "/sqlServer". The last group is skipped unless its environment variable is set.
INSTANTIATE_TEST_SUITE_P(Backends, StoreContract,
    testing::Values(NamedFactory{"folder", test::folderBackend}, NamedFactory{"sqliteOdbc", test::sqliteOdbcBackend},
        NamedFactory{"sqlServer", test::sqlServerBackend}),
    [](const testing::TestParamInfo<NamedFactory>& info) { return std::string(info.param.name); });
