#pragma once

namespace platform {

class Desktop;
class Prompts;

// The services a window or a component works with, handed down by whoever creates it:
// the program's main() gives the real dialogs and desktop, tests give their own.
struct Services {
    Prompts &prompts;
    Desktop &desktop;
};

} // namespace platform
