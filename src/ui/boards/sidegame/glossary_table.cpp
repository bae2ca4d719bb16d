/*
 * Turns a table of topics into a GlossaryBook in the language installed at the call. Titles come
 * from the shared list, extra help topics are flagged, and each topic's lines are translated and
 * joined with line breaks.
 */
#include "ui/boards/sidegame/glossary_table.h"

#include <QCoreApplication>
#include <QStringList>

namespace zentaro {

GlossaryBook glossaryBook(const char* context, const char* topic16_title, const std::vector<GlossaryTopic>& topics,
                          std::initializer_list<int> help_topics) {
    GlossaryBook book;
    book.titles = glossaryTitles(QCoreApplication::translate(kGlossaryContext, topic16_title));
    // Help flags only add to the shared 17..21. Every number here and in `topics` must lie in
    // 1..kGlossaryTopics.
    for (int topic : help_topics) book.help_text[static_cast<std::size_t>(topic - 1)] = true;
    for (const GlossaryTopic& t : topics) {
        QStringList lines;
        // An empty line is kept as an empty string and is not passed to translate.
        for (const char* line : t.lines) lines << (*line ? QCoreApplication::translate(context, line) : QString());
        book.texts[static_cast<std::size_t>(t.topic - 1)] = lines.join(QLatin1Char('\n'));
    }
    return book;
}

} // namespace zentaro
