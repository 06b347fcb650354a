// Generates the game's texts: player messages, button labels, help messages, credits.
#include "texts/Texts.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "texts/Story.h"

namespace content {
namespace {

// Index = the message number the game looks up. The source is UTF-8 and goes out as Latin-1.
// A line beginning with "/" would be read as a comment and shift every later message, so no
// entry may start with one (checked below).
const std::array<const char*, 57> kPlayerMessages = {
    "Kessa Drevlin",  // 0 game title
    // 1: the game draws "©" 10 pixels left of the end; two spaces keep it clear of the "2".
    "The Vantorum Trail 2  ",
    "Kessa Drevlin 2",                                 // 2 (unused)
    "Welcome back,",                                   // 3 + " " + player name
    "Pellam's trail is waiting for you.",              // 4
    "Click Play to carry on the case.",                // 5
    "Welcome, detective!",                             // 6 no profile yet
    "Pellam Vantorum has vanished.",                   // 7
    "Help Kessa follow his trail.",                    // 8
    "Loading...",                                      // 9
    "Paused",                                          // 10
    "Press Escape to carry on",                        // 11
    "Options",                                         // 12
    "Music",                                           // 13
    "Sound effects",                                   // 14
    "Full screen",                                     // 15
    "Profile",                                         // 16 (unused)
    "Players",                                         // 17 profile screen title
    "Scene",                                           // 18 column: where the player is
    "Score",                                           // 19
    "Time",                                            // 20
    "Remove this player?",                             // 21
    "Enter your name",                                 // 22
    "Credits",                                         // 23
    "Created by",                                      // 24
    "Design and Programming",                          // 25
    "Art, Sound and Story",                            // 26
    "Episode",                                         // 27 (unused)
    "Level",                                           // 28 (unused)
    "Hint",                                            // 29 (unused)
    "Tools",                                           // 30 (unused)
    "Case closed",                                     // 31 finished the game
    "Case Closed!",                                    // 32 title centred at start-up
    "A charm is sparkling somewhere!",                 // 33 flashing locket
    "Some objects are sparkling!",                     // 34 flashing items
    "The hint window is ready again.",                 // 35 hint restored
    "The hint window is still recharging.",            // 36 hint recharging
    "No bear charms left to recharge the hints.",      // 37 cannot recharge
    "The hint window is already charged.",             // 38 already recharged
    "A tool from your list can be used here.",         // 39 tool hint
    "Use the tools you found to finish this scene!",   // 40 tool not used
    "Find the hidden objects on the list.",            // 41 hidden-object banner
    "Spot the differences between the two pictures.",  // 42 spot-the-difference
    "Spot the differences in the mirrored picture.",   // 43 mirrored
    "Find the objects that do not belong.",            // 44 odd-one-out
    "Put the torn picture back together.",             // 45 puzzle
    "The puzzle was solved with a hint.",              // 46 puzzle hint used
    "New Best Time!",                                  // 47
    "You are the fastest detective",                   // 48
    "to solve this scene!",                            // 49
    "minutes",                                         // 50
    "seconds",                                         // 51
    "Score:",                                          // 52
    "Time:",                                           // 53
    "Well done, ",                                     // 54 + name + "!  "
    "You followed the trail to its end.",              // 55
    "Thank you for playing Kessa Drevlin 2!",          // 56
};

// Labels of the 39 text buttons, by index. The play-screen ones sit in a narrow bottom panel at
// half size, so they stay one short word where possible.
const std::array<const char*, 39> kButtonLabels = {
    "Play",               // 0 main menu
    "Options",            // 1
    "Profiles",           // 2
    "Quit",               // 3
    "Visit our website",  // 4 link entry
    "Menu",               // 5 play: back to the main menu
    "Charms",             // 6 recharge hints; the count is appended
    "Tools",              // 7 switch to the tool list
    "Objects",            // 8 switch back to the object list
    "Hint",               // 9 hint window
    "Clue Book",          // 10
    "Back",               // 11 (unused)
    "Help",               // 12 options: help
    "Credits",            // 13 options: credits
    "Back",               // 14 help: previous page
    "Next",               // 15 help: next page
    "Add",                // 16 profiles
    "Select",             // 17
    "Remove",             // 18
    "Yes",                // 19 confirm remove
    "No",                 // 20
    "Done",               // 21 player name
    "Tools",              // 22 (unused)
    "Back",               // 23 developer level select
    "Clue Book",          // 24 (unused)
    "Back",               // 25 clue book / story board left arrow
    "Done",               // 26
    "Next",               // 27
    "Continue",           // 28 (unused)
    "Select Level",       // 29 (unused)
    "Solve",              // 30 puzzle hint: solve
    "Continue",           // 31 puzzle solved: next scene
    "Read Images",        // 32 placement editor
    "Swap Numbers",       // 33
    "Save",               // 34
    "Show Numbers",       // 35
    "Hide Numbers",       // 36
    "This Object",        // 37
    "All Objects",        // 38
};

// Tutorial balloons, by message number. Each line must stay short: the balloon is as wide as
// the widest line (at 11/24 of the help font) and stands beside the heroine.
const std::array<std::vector<const char*>, 13> kHelpMessages = {{
    // 0: only the backpack can be found.
    {"Hello, I'm Kessa Drevlin!", "Pellam Vantorum has vanished, and",
     "his granddaughter Ulvara asked me", "to find him. Will you help me?", "",
     "First I need my backpack.", "Click on it in the picture."},
    // 1: only the clue book can be found.
    {"Thank you! Now find my clue book.", "Every clue we find goes into it.",
     "Click on the book to pick it up."},
    // 2: only the motel note can be found.
    {"Look, someone slipped a note", "under the door!", "Click on the note to read it.",
     "It will go into the clue book."},
    // 3: nothing to find; the clue-book button works.
    {"The note is in the clue book now.", "Click the Clue Book button", "at the bottom to read it.",
     "Click Done to close the book."},
    // 4: only the bear charm can be found.
    {"Can you see the little bear charm?", "Find it and click on it.",
     "Each bear charm you collect", "recharges the hint window once."},
    // 5: nothing to find; the hint window works.
    {"Stuck? The hint window shows you", "where an object is hiding.",
     "Click Hint at the bottom to try it.", "It takes a minute to recharge."},
    // 6: everything can be found; ends with the telephone.
    {"Now find all the objects on the list", "at the bottom of the screen.",
     "When you find the telephone,", "we can call Ulvara. Good luck!"},
    // 7: scene 3, only the ball difference can be found.
    {"These two pictures look the same,", "but they are not!", "Click on the differences in either",
     "picture. Start with the ball."},
    // 8: scene 4, the crow bar is in the basket.
    {"You found a crow bar! It is a tool.", "Click Tools at the bottom to see",
     "your tools. Pick up the crow bar", "and click on the crate with it."},
    // 9: scene 5, the torn picture; the first click moves on.
    {"Oh no, this photograph", "has been torn to pieces!", "Let's put it back together.",
     "Click to go on."},
    // 10: the next click ends the tutorial of the puzzle.
    {"Click a piece to pick it up and", "click again to put it down.",
     "The right mouse button turns it.", "Pieces snap in when they are", "in place and upright.",
     "Click to start."},
    // 11: scene 6, odd-one-out; any click.
    {"Some objects here do not belong.", "Find the odd ones out and", "click on them.",
     "Click to start."},
    // 12: scene 16, mirrored spot-the-difference; any click.
    {"This picture is reflected in a", "mirror, but the reflection has",
     "twelve differences. An ink blot", "hides part of it at first.", "Click to start."},
}};

std::vector<std::string> Latin1Lines(const std::vector<const char*>& utf8) {
  std::vector<std::string> out;
  out.reserve(utf8.size());
  for (const char* s : utf8) out.push_back(ToLatin1(s));
  return out;
}

// The game reads these files line by line; a stray comment marker or an over-long tutorial
// message would silently shift or cut texts, so the generator refuses to write them.
void CheckNoCommentLines(const std::vector<std::string>& lines, const char* file) {
  for (const auto& l : lines)
    if (!l.empty() && l[0] == '/')
      throw std::runtime_error(std::string(file) + ": line begins with '/': " + l);
}

}  // namespace

void GenerateTexts(const OutputDirs& out) {
  std::vector<std::string> messages =
      Latin1Lines(std::vector<const char*>(kPlayerMessages.begin(), kPlayerMessages.end()));
  // "©" is appended by the game itself; the subtitle must stay a plain line.
  CheckNoCommentLines(messages, "PlayerMessages.TXT");
  WriteTextLines(DiskPath(out.game, "Text Files\\PlayerMessages.TXT"), messages);

  std::vector<std::string> labels =
      Latin1Lines(std::vector<const char*>(kButtonLabels.begin(), kButtonLabels.end()));
  CheckNoCommentLines(labels, "Buttons.TXT");
  WriteTextLines(DiskPath(out.game, "Text Files\\Buttons.TXT"), labels);

  // Messages are separated by "/" lines, and the last one needs one too or it loses a line.
  std::vector<std::string> help;
  for (size_t n = 0; n < kHelpMessages.size(); ++n) {
    const auto& msg = kHelpMessages[n];
    if (msg.empty() || msg.size() > 20)
      throw std::runtime_error("help message " + std::to_string(n) + " must have 1-20 lines");
    std::vector<std::string> lines = Latin1Lines(msg);
    CheckNoCommentLines(lines, "HelpMessages.TXT");
    // An empty line would still count as a line; it is kept as a single space so that a
    // blank gap never looks like a missing text to anyone editing the file.
    for (auto& l : lines) help.push_back(l.empty() ? " " : l);
    help.push_back("/" + std::to_string(n + 1 < kHelpMessages.size() ? n + 1 : n) +
                   (n + 1 < kHelpMessages.size() ? "" : " end"));
  }
  help.insert(help.begin(), "/0");
  WriteTextLines(DiskPath(out.game, "Text Files\\HelpMessages.TXT"), help);

  std::vector<std::string> credits;
  for (const auto& c : story::kCredits)
    credits.push_back(ToLatin1(std::string(c.name) + " - " + c.role));
  // The first credited line stands alone under "Created by": the studio name is enough.
  credits[0] = ToLatin1(story::kCredits[0].name);
  WriteTextLines(DiskPath(out.game, "Text Files\\Credits.TXT"), credits);
}

}  // namespace content
