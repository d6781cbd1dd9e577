#pragma once

#include <string>
#include <string_view>

namespace tolvar {

// A comment as the annotated move list writes it: each line break, and the blanks
// around it, made one blank. A comment saved from the board reads back as this text.
std::string commentOnOneLine(std::string_view comment);

} // namespace tolvar
