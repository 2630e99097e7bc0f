/*
 * Reads words from a line at a given position and checks both the word and where the position ends
 * up.
 */
#include "support/testing.h"

#include "core/words.h"

namespace tarvo {
namespace {

TEST(ReadWord, ReadsPlainAndQuotedWordsAndLeavesThePlaceBehindThem)
{
    // The position counts the quotes: from 6, 13 characters and two quotes end at 21.
    struct Case {
        QString line;
        qsizetype from;
        std::optional<QString> word;
        qsizetype after;
    };
    for (const Case& c : {Case{"typ CIT-8", 4, "CIT-8", 9}, Case{"typ CIT-8", 0, "typ", 3},
             Case{R"(label "Rok podatkowy" x)", 6, "Rok podatkowy", 21}, Case{R"("a\"b\\c\nd")", 0, "a\"b\\c\nd", 12},
             Case{R"("")", 0, "", 2}, Case{"x=", 2, "", 2}, Case{R"("open)", 0, std::nullopt, 5},
             Case{R"("ends\)", 0, std::nullopt, 7}}) {
        SCOPED_TRACE(c.line.toStdString());
        qsizetype at = c.from;
        EXPECT_EQ(readWord(c.line, at), c.word);
        // An unclosed quote yields no word, and the position is then left unchecked.
        if (c.word) {
            EXPECT_EQ(at, c.after);
        }
    }
}

} // namespace
} // namespace tarvo
