#pragma once
// A program's glossary as a table of data: each topic's number and lines. Both side programs
// build their book for the glossary window (definitions_form) this one way.
#include "ui/boards/sidegame/definitions_form.h"

#include <initializer_list>
#include <vector>

namespace zentaro {

// One topic: its number (1..kGlossaryTopics) and its lines, joined with line breaks; an empty
// string is an empty line.
struct GlossaryTopic {
    int topic;
    std::vector<const char*> lines;
};

// The book of `topics` in the language installed now: each line translated under `context`
// (mark them with QT_TRANSLATE_NOOP), topic 16 titled `topic16_title` (marked under "Glossary");
// `help_topics` are help texts beyond the shared ones (their window is named by their title).
GlossaryBook glossaryBook(const char* context, const char* topic16_title, const std::vector<GlossaryTopic>& topics,
                          std::initializer_list<int> help_topics = {});

} // namespace zentaro
