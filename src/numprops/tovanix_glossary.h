#pragma once
#include "sidegame/definitions_form.h"

namespace zentaro {

// The glossary and help texts of tovanix: topics 1 to 21.
const GlossaryBook& tovanixGlossary();

// The Glossary submenu of tovanix: item i (0..15) opens topic i + 1.
const std::array<QString, 16>& tovanixGlossaryItems();

} // namespace zentaro
