// The game's own story: episodes, scenes in level order, clue-book pages, story boards, credits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// All texts here are plain ASCII so that every generator can pass them through ToLatin1
// (or use them as folder names) without surprises.
namespace content::story {

constexpr int kEpisodeCount = 8;
constexpr int kSceneCount = 47;
constexpr int kClueBookPageCount = 22;
constexpr int kStoryBoardCount = 3;
constexpr int kCreditLineCount = 16;

// Episode i + 1 covers levels 0-5, 6-11, 12-17, 18-23, 24-29, 30-35, 36-41, 42-46.
inline constexpr std::array<const char*, kEpisodeCount> kEpisodeTitles = {
    "A Letter from Ulvara",   //
    "The Botanist's House",   //
    "Lisavet's Library",      //
    "Corwen of the Ridge",    //
    "The River Crossing",     //
    "The Hidden Laboratory",  //
    "The Stone Calendar",     //
    "The Shaman Machine",
};

// First level of each episode; the last episode runs to level 46.
inline constexpr std::array<int, kEpisodeCount> kEpisodeFirstLevel = {0, 6, 12, 18, 24, 30, 36, 42};

// Episode index (0..7) of a level (0..46).
constexpr int EpisodeOfLevel(int level) {
  int e = 0;
  while (e + 1 < kEpisodeCount && level >= kEpisodeFirstLevel[static_cast<size_t>(e + 1)]) ++e;
  return e;
}

struct SceneEntry {
  const char* folder;       // media folder name: ASCII letters, digits and spaces ("'" only in
                            // the eight puzzle folders, whose names are fixed)
  const char* displayName;  // scene title and loading-screen name (at most 22 characters)
  int64_t bestTimeMs;       // the time to beat before anyone has played
  const char* bestPlayer;   // who holds that starting time
};

// Scene i is played as level i; its kind of play follows from its number (common/SceneKinds.h).
inline constexpr std::array<SceneEntry, kSceneCount> kScenes = {{
    // Episode 1: Ulvara's letter brings Kessa to the lakeside town of Fernhollow.
    {"Motel Room", "The Motel Room", 412000, "Mirela"},            // 0 tutorial
    {"Motel Office", "The Motel Office", 376000, "Tobin"},         // 1
    {"Marigold Diner", "Marigold Diner", 398000, "Annika"},        // 2
    {"Diner Terrace", "The Diner Terrace", 321000, "Jory"},        // 3 horizontal, ball
    {"Boat Shed", "The Boat Shed", 437000, "Selma"},               // 4 crate and crow bar
    {"Ulvara's Puzzle", "Ulvara's Photograph", 344000, "Mirela"},  // 5 puzzle
    // Episode 2: Pellam Vantorum's empty house on the hill.
    {"Vantorum Hallway", "The Hallway", 305000, "Piet"},       // 6 odd-one-out
    {"Pellam Study", "Pellam's Study", 451000, "Annika"},      // 7
    {"Greenhouse", "The Greenhouse", 338000, "Tobin"},         // 8 vertical
    {"Herbarium", "The Herbarium", 426000, "Ingrid"},          // 9
    {"Pellam's Puzzle", "Pellam's Torn Map", 367000, "Jory"},  // 10 puzzle
    {"Attic", "The Attic", 444000, "Selma"},                   // 11
    // Episode 3: the town library and Lisavet, Pellam's oldest friend.
    {"Town Library", "Fernhollow Library", 462000, "Mirela"},          // 12
    {"Reading Room", "The Reading Room", 329000, "Piet"},              // 13 vertical
    {"Archive Cellar", "The Archive Cellar", 418000, "Ingrid"},        // 14
    {"Lisavet's Puzzle", "Lisavet's Postcard", 355000, "Annika"},      // 15 puzzle
    {"Lisavet Parlour", "Lisavet's Parlour", 342000, "Tobin"},         // 16 mirrored
    {"Bookbinder Workshop", "The Bookbinder's Shop", 433000, "Jory"},  // 17
    // Episode 4: into the pine forest with Corwen the ranger.
    {"Ranger Station", "The Ranger Station", 409000, "Selma"},   // 18
    {"Pine Forest", "The Pine Forest", 316000, "Piet"},          // 19 horizontal
    {"Forest Camp", "The Forest Camp", 447000, "Mirela"},        // 20
    {"Trading Post", "The Trading Post", 301000, "Ingrid"},      // 21 odd-one-out
    {"Fire Lookout", "The Fire Lookout", 421000, "Annika"},      // 22
    {"Corwen's Puzzle", "Corwen's Trail Map", 372000, "Tobin"},  // 23 puzzle
    // Episode 5: the river, the ferry and clever young Tibbs.
    {"River Landing", "The River Landing", 336000, "Jory"},     // 24 mirrored
    {"Ferry House", "The Ferry House", 455000, "Selma"},        // 25
    {"Old Mill", "The Old Mill", 324000, "Piet"},               // 26 horizontal
    {"Tinker Workshop", "Tibbs's Workshop", 468000, "Ingrid"},  // 27
    {"Tibbs's Puzzle", "Tibbs's Drawing", 349000, "Mirela"},    // 28 puzzle
    {"Lantern Bridge", "Lantern Bridge", 331000, "Annika"},     // 29 mirrored
    // Episode 6: Pellam's secret work on the blue moss.
    {"Mountain Inn", "The Mountain Inn", 414000, "Tobin"},         // 30
    {"Field Laboratory", "The Field Laboratory", 472000, "Jory"},  // 31
    {"Seed Vault", "The Seed Vault", 327000, "Selma"},             // 32 vertical
    {"Apothecary", "The Apothecary", 439000, "Piet"},              // 33
    {"Alkaloids Puzzle", "The Alkaloid Chart", 378000, "Ingrid"},  // 34 puzzle
    {"Cold Storage", "The Cold Storage Room", 423000, "Mirela"},   // 35
    // Episode 7: up the mountain, where the valley people keep time in stone.
    {"Mountain Pass", "The Mountain Pass", 431000, "Annika"},    // 36
    {"Hermit Cabin", "The Hermit's Cabin", 458000, "Tobin"},     // 37
    {"Cliff Village", "The Cliff Village", 333000, "Jory"},      // 38 vertical
    {"Calendar Puzzle", "The Stone Calendar", 384000, "Selma"},  // 39 puzzle
    {"Weaver House", "The Weaver's House", 449000, "Piet"},      // 40
    {"Village Market", "The Village Market", 308000, "Ingrid"},  // 41 odd-one-out
    // Episode 8: the shaman machine and the end of the trail.
    {"Temple Steps", "The Temple Steps", 427000, "Mirela"},             // 42
    {"Shaman Machine Puzzle", "The Shaman Machine", 396000, "Annika"},  // 43 puzzle
    {"Sacred Garden", "The Sacred Garden", 347000, "Tobin"},            // 44 vertical
    {"Machine Hall", "The Machine Hall", 476000, "Jory"},               // 45
    {"Pellam Refuge", "Pellam's Refuge", 479000, "Selma"},              // 46 last level
}};

// Finding the k-th clue object of the game (in level order) earns page k and, outside the
// first scene, opens the book on it; page 0 is earned by the motel note of the tutorial.
// Pages 0, 2, 4, 6, 11 and 13 are passed over once a later page is earned, so the page after
// each of them repeats what the reader must not miss.
struct ClueBookPage {
  const char* clue;     // file name of the clue object that earns the page ("#Motel Note")
  const char* caption;  // Kessa's words beside her sketch of the object
  const char* text;     // what she wrote; it names the object
};

inline constexpr std::array<ClueBookPage, kClueBookPageCount> kClueBookPages = {{
    // 0: Motel Room
    {"#Motel Note", "slipped under my door",
     "The motel note, slipped under my door: \"Ask at the Marigold Diner. "
     "Pellam ate there every Sunday.\" No name, just a drawing of a little bear."},
    // 1: Motel Office
    {"#Guest Book", "room 7, paid for a month",
     "The motel guest book: Pellam Vantorum stayed in room 7 in May. "
     "He paid for a month and left after three days. Next stop: the Marigold Diner."},
    // 2: Marigold Diner
    {"#Napkin Sketch", "his last napkin",
     "A napkin sketch the diner cook kept: Pellam drew tiny plants while he drank his mint tea. "
     "His last one shows a blue moss."},
    // 3: Boat Shed
    {"#Ferry Ticket", "a ticket, never used",
     "Pellam's ferry ticket, in a locked crate in the boat shed, never used. "
     "Beside it lay a pressed sprig of the blue moss from his napkin sketch."},
    // 4: Pellam's Study
    {"#Pellam's Letter", "hidden in his desk",
     "Pellam's letter, hidden in his desk: \"The moss brings down a fever in one night. "
     "Others have noticed. I must keep it safe.\""},
    // 5: Herbarium
    {"#Moss Label", "sky moss, Ashkari valley",
     "The moss label in Pellam's herbarium, over an empty gap: \"Sky moss - Ashkari "
     "valley.\" This is the moss that cures fevers, and he took every sprig with him."},
    // 6: Attic
    {"#Machine Note", "on a box of gears",
     "A machine note on a box of gears and brass pipes in the attic: "
     "\"For the machine. Tibbs will know the rest.\""},
    // 7: Fernhollow Library
    {"#Library Card", "twelve books on calendars",
     "Pellam's library card: twelve books on old calendars, all about the Ashkari people "
     "above the clouds. And in his attic, gears for a machine that someone called Tibbs knows."},
    // 8: Archive Cellar
    {"#Greyfold File", "\"NO\" across every page",
     "The Greyfold file in the archive cellar: a company called Greyfold asked Pellam to sell "
     "them the moss. He wrote \"NO\" across every page."},
    // 9: Bookbinder's Shop
    {"#Pellam's Journal", "rebound in plain leather",
     "Pellam's journal, rebound by the bookbinder in plain leather so nobody would look twice. "
     "Its last entry: \"Ranger station, Tuesday.\""},
    // 10: Ranger Station
    {"#Ranger Log", "Tuesday: one walker",
     "The ranger log: \"Tuesday - one walker to the ridge, guide Corwen.\" "
     "Corwen took Pellam up in June. He will take me too, as far as the river."},
    // 11: Forest Camp
    {"#Survey Flag", "Greyfold was here",
     "A survey flag at the forest camp, with Greyfold's grey leaf on it. "
     "They are on Pellam's trail as well. I must hurry."},
    // 12: Fire Lookout
    {"#Lookout Map", "his path, and theirs",
     "The lookout map: Greyfold's survey flags in grey, Pellam's path in blue, down to the "
     "river ferry and past the old mill. Beside it: \"Ask for Tibbs.\""},
    // 13: Ferry House
    {"#Ferry Timetable", "one crossing circled",
     "The ferry timetable, one crossing circled: the Tuesday Pellam came. "
     "The ferryman says he went on to the tinker's workshop."},
    // 14: Tibbs's Workshop
    {"#Brass Heart Plan", "the heart of the machine",
     "The brass heart plan: Tibbs built it for Pellam after the ferry brought him here. "
     "It is the heart of the shaman machine that guards the Ashkari garden."},
    // 15: Mountain Inn
    {"#Inn Register", "P. V., botanist",
     "The inn register: \"P. V., botanist, room 3, two crates of plants.\" "
     "He stayed all summer and rented the shed behind the inn as a laboratory."},
    // 16: Field Laboratory
    {"#Lab Chart", "down in one night",
     "The lab chart on Pellam's wall: every fever falls in one night, every single time. "
     "The sky moss works."},
    // 17: Apothecary
    {"#Cure Recipe", "moss, honey, pine resin",
     "The cure recipe, copied out by the apothecary: sky moss, honey and pine resin. "
     "Pellam wants it free for everyone. Greyfold wants it for themselves."},
    // 18: Cold Storage Room
    {"#Sample Tag", "the last sprig",
     "A sample tag in the cold storage room: \"Last sprig - taken to the Ashkari, "
     "over the mountain pass.\""},
    // 19: Mountain Pass
    {"#Ashkari Letter", "left at the pass",
     "An Ashkari letter left at the pass for Pellam: \"Our door opens on the day the stone "
     "calendar names. Ask the hermit.\""},
    // 20: Hermit's Cabin
    {"#Hermit's Diary", "the weaver keeps the days",
     "The hermit's diary: \"The old man with the moss went on to the cliff village. "
     "The weaver keeps the days.\""},
    // 21: Weaver's House
    {"#Woven Calendar", "tomorrow is the day",
     "The woven calendar: its threads match the stone calendar. Tomorrow the shaman machine "
     "opens the sacred garden - and Pellam is waiting there."},
}};

struct StoryBoardText {
  const char* title;
  const char* body;  // a few sentences; "\n" starts a new paragraph
};

// Boards 1 and 2 open the game, board 3 closes it.
inline constexpr std::array<StoryBoardText, kStoryBoardCount> kStoryBoards = {{
    {"A Letter from Fernhollow",
     "Dear Miss Drevlin,\n"
     "My grandfather, Pellam Vantorum, has been missing for two months. "
     "The police say an old botanist who wanders off will wander back. I do not believe it.\n"
     "He left a trail, I am sure of it. Please come to Fernhollow. - Ulvara"},
    {"Kessa Takes the Case",
     "Kessa packed her backpack and her clue book and took the night bus north.\n"
     "By the time she reached the motel by the lake it was raining, and someone had already "
     "left a note for her. The trail had begun."},
    {"The End of the Trail",
     "Behind the shaman machine, in a garden of blue moss, Pellam was safe and well, "
     "cared for by the Ashkari people.\n"
     "Together they wrote down the cure and gave it to every doctor in the land, free for "
     "all, so that no one could ever own it.\n"
     "Ulvara got her grandfather back, and Kessa got a new friend - and a taste for mint tea."},
}};

struct CreditLine {
  const char* role;
  const char* name;
};

// The credits roll shows three headings: the first over line 0, the second over lines 1-4,
// the third over lines 5-15.
inline constexpr std::array<CreditLine, kCreditLineCount> kCredits = {{
    {"A game by", "Quillmoss Games"},
    {"Game Design", "Elska Marrow"},
    {"Lead Programmer", "Dovan Petrik"},
    {"Engine Programmer", "Ines Calloway"},
    {"Tools Programmer", "Ruben Oakes"},
    {"Art Director", "Tamsin Vell"},
    {"Scene Artist", "Orrin Haskell"},
    {"Scene Artist", "Maelis Brandt"},
    {"Character Artist", "Joss Ferrer"},
    {"Story", "Wren Albery"},
    {"Dialogue", "Hollis Quade"},
    {"Music", "Nadja Sorel"},
    {"Sound Effects", "Bram Tolliver"},
    {"Producer", "Pia Lindqvist"},
    {"Testing", "Cassian Moor"},
    {"Testing", "Elodie Fenn"},
}};

}  // namespace content::story
