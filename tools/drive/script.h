#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace spinwright {

inline constexpr const char* kScriptHelp = R"(Commands, one a line; a line that starts with # is a comment:
  tap NAME                   a visible widget or model, by name, path or label
  tap X Y                    points are on a screen 1080 wide, from its bottom left
  drag X1 Y1 X2 Y2 SECONDS
  type TEXT
  key K                      a character, or enter, escape, backspace, delete, space, tab,
                             left, right, up, down, home, end
  wait SECONDS
  until NAME                 a view, a widget or part of a text
  skip HOURS                 moves the device's and the local server's clocks
  texts                      prints what is visible
  shot FILE.png)";

// Plays the script. Throws DriveError, with the line's number, at the first command that fails or
// makes the game log a fault.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace spinwright
