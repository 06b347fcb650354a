// What each scene holds: the places, the things to find, the clue pages and the tools.
#include "scenes/SceneTables.h"

namespace content::scenes {

namespace {

// Holds the fixed content of the scenes as tables that the generator walks. Room and Outside turn
// positional arguments into a Theme, which MotelRoomTheme and OddScenes use for their backdrops.
// The scene number ties the tables together: the hidden, difference, odd and puzzle tables claim
// each number from 0 to 46 exactly once, while tools and clues point at scenes of the hidden
// table. A table is built on its first call and afterwards handed out as the same constant
// reference.
Theme Room(Rgb wall, Rgb wall2, Rgb floor, Pattern wp, Pattern fp, int windows, int shelves,
           int bookcases, bool table, bool rug, bool night, std::vector<std::string> decor) {
  // Arguments are matched by position alone, so two swapped neighbours of one type, such as the
  // shelf and bookcase counts, still compile and show only in the picture. Fields left out keep
  // their defaults: outdoor stays false and tableX stays -1, which lets the table stand anywhere.
  Theme t;
  t.wall = wall, t.wall2 = wall2, t.floor = floor, t.wallPattern = wp, t.floorPattern = fp;
  t.windows = windows, t.shelves = shelves, t.bookcases = bookcases, t.table = table, t.rug = rug;
  t.night = night, t.decor = std::move(decor);
  return t;
}

// Outdoor: sky top, sky bottom, ground; mountains; rocks; pines x10; bench; river.
Theme Outside(Rgb sky, Rgb sky2, Rgb ground, bool mountains, int rocks, int pines, bool bench,
              bool river, bool night, std::vector<std::string> decor) {
  Theme t;
  t.outdoor = true;
  // An outdoor Theme reuses the indoor fields: wall and wall2 carry the two ends of the sky, floor
  // the ground, windows the mountains and shelves the rocks. Mountains are a yes or no here,
  // stored as 1 or 0 because the field is a count indoors.
  t.wall = sky, t.wall2 = sky2, t.floor = ground, t.windows = mountains ? 1 : 0, t.shelves = rocks;
  // Likewise bookcases carries the pines, table the bench and rug the river. The patterns are not
  // set and keep the Theme defaults.
  t.bookcases = pines, t.table = bench, t.rug = river, t.night = night, t.decor = std::move(decor);
  return t;
}

// Channels are fractions from 0 to 1. A shade can serve in several roles: kOak is the floor of the
// motel room and of scene 6 but the wall of scene 21, so changing it alters all three places.
const Rgb kCream{0.93, 0.86, 0.7}, kSage{0.62, 0.72, 0.6}, kRose{0.85, 0.68, 0.66},
    kOak{0.55, 0.38, 0.22}, kDarkOak{0.36, 0.23, 0.13}, kSky{0.42, 0.66, 0.92},
    kSkyLow{0.82, 0.9, 0.98}, kSand{0.72, 0.62, 0.45};

}  // namespace

// Each row links the scene where a tool is found to the one where it is used. The use never has a
// lower number than the find, so scenes played in order can't demand a missing tool: the Crow Bar
// is found and used in 4, the Door Key found in 7 and used in 9. No scene uses more than one tool.
// The last four numbers are left, top, width and height: the crate at 760, 200 with size 230 x 200
// covers x 760 to 989 and y 200 to 399.
const std::vector<ToolDef>& Tools() {
  // In each row the file name is the display name with a $ in front, so rename both together. The
  // game picks a tool's effect by its name, so a rename here has to be matched there.
  static const std::vector<ToolDef> tools = {
      {"$Crow Bar", "Crow Bar", 4, 4, ToolArt::Crate, 760, 200, 230, 200},
      {"$Door Key", "Door Key", 7, 9, ToolArt::KeyInLock, 880, 250, 70, 96},
      {"$Board", "Board", 9, 11, ToolArt::BoardOverHole, 110, 500, 220, 80},
      {"$Combination", "Combination", 12, 14, ToolArt::Safe, 640, 280, 210, 220},
      {"$Claw Hammer", "Claw Hammer", 17, 18, ToolArt::NailedPlank, 400, 110, 240, 56},
      {"$Axe", "Axe", 18, 20, ToolArt::Firewood, 780, 440, 170, 110},
      {"$Locker Key", "Locker Key", 22, 25, ToolArt::Locker, 70, 190, 170, 320},
      {"$Fuse", "Fuse", 30, 31, ToolArt::Darkness, 560, 60, 440, 400},
      {"$Knife", "Knife", 33, 35, ToolArt::Net, 600, 140, 280, 250},
      {"$Pick Hammer", "Pick Hammer", 36, 37, ToolArt::Rocks, 90, 360, 260, 190},
      {"$Strange Key", "Strange Key", 40, 42, ToolArt::StoneKey, 472, 210, 80, 110},
      {"$Strong Box Key", "Strong Box Key", 42, 45, ToolArt::StrongBox, 690, 360, 220, 170},
      {"$Door Knob", "Door Knob", 45, 46, ToolArt::DoorKnob, 160, 340, 56, 56},
  };
  return tools;
}

// Rows rise by scene number, which is also the page order of the clue book. Each scene here is a
// hidden-object scene with a single clue, but scenes 42, 45 and 46 of that kind have none, so a
// lookup by scene must cope with no match. Glyphs repeat, for example Memo in scenes 0 and 11, so
// use the file name to tell clues apart.
const std::vector<ClueDef>& Clues() {
  static const std::vector<ClueDef> clues = {
      {0, "#Motel Note", "Motel Note", "Memo"},
      {1, "#Guest Book", "Guest Book", "Ledger"},
      {2, "#Napkin Sketch", "Napkin Sketch", "Page"},
      {4, "#Ferry Ticket", "Ferry Ticket", "Ticket"},
      {7, "#Pellam's Letter", "Pellam's Letter", "Envelope"},
      {9, "#Moss Label", "Moss Label", "Label"},
      {11, "#Machine Note", "Machine Note", "Memo"},
      {12, "#Library Card", "Library Card", "Card Index"},
      {14, "#Greyfold File", "Greyfold File", "Folder"},
      {17, "#Pellam's Journal", "Pellam's Journal", "Notebook"},
      {18, "#Ranger Log", "Ranger Log", "Clipboard"},
      {20, "#Survey Flag", "Survey Flag", "Flag"},
      {22, "#Lookout Map", "Lookout Map", "Map"},
      {25, "#Ferry Timetable", "Ferry Timetable", "Calendar"},
      {27, "#Brass Heart Plan", "Brass Heart Plan", "Scroll"},
      {30, "#Inn Register", "Inn Register", "Green Book"},
      {31, "#Lab Chart", "Lab Chart", "Chart"},
      {33, "#Cure Recipe", "Cure Recipe", "Page"},
      {35, "#Sample Tag", "Sample Tag", "Label"},
      {36, "#Ashkari Letter", "Ashkari Letter", "Envelope"},
      {37, "#Hermit's Diary", "Hermit's Diary", "Orange Book"},
      {40, "#Woven Calendar", "Woven Calendar", "Calendar"},
  };
  return clues;
}

// Returns a fresh Theme on each call, so a caller may adjust its copy. The furniture matters
// beyond looks because the help arrows point into the layout: changing the window, the two
// shelves, the table or the rug can move what an arrow points at. tableX is still -1 here, so a
// caller that needs the table in a fixed place must set it.
Theme MotelRoomTheme() {
  return Room(kRose, kCream, kOak, Pattern::Stripes, Pattern::Planks, 1, 2, 0, true, true, true,
              {"Bed", "Potted Plant"});
}

// The first list of a row is the finds, the second the clutter. Finds stand in preference order,
// so don't sort them. Within a scene no name is in both lists: a clutter copy of a find would look
// like the wanted object without being it. Across scenes this is free, as Candle is a find in
// scene 0 and clutter in scene 11. Names are plain strings, so the compiler won't catch a
// misspelled one.
const std::vector<HiddenSceneDef>& HiddenScenes() {
  static const std::vector<HiddenSceneDef> scenes = {
      {0,
       {"Umbrella", "Alarm Clock", "Eyeglasses", "Toothbrush", "Soap", "Light Bulb", "Cap", "Key",
        "Candle", "Sock", "Suitcase", "Scarf"},
       {"Newspaper", "Shoe", "Mug", "Pencil", "Apple", "Coin", "Ribbon", "Gloves", "Cookie",
        "Pushpin", "Lipstick", "Battery"}},
      {1,
       {"Bell", "Calendar", "Paperclip", "Coffee Cup", "Newspaper", "Pen", "Scissors", "Clipboard",
        "Cactus", "Coin", "Battery", "Magnifier", "Radio", "Umbrella"},
       {"Key", "Pushpin", "Envelope", "Ruler", "Pencil", "Folder", "Memo", "Floppy Disk", "Candy",
        "Lollipop", "Cassette"}},
      {2,
       {"Teapot", "Donut", "Pie", "Cheese", "Salt", "Honey Pot", "Spoon", "Bread", "Egg", "Lemon",
        "Cherries", "Milk", "Pretzel", "Cake"},
       {"Plate", "Cup", "Coffee Cup", "Apple", "Banana", "Cookie", "Strawberry", "Grapes", "Peach",
        "Pot", "Salad", "Tomato"}},
      {4,
       {"Anchor", "Fishing Pole", "Life Buoy", "Rope", "Fish", "Lantern", "Compass", "Shell",
        "Boot", "Crab", "Sailboat", "Flashlight", "Wrench", "Gloves"},
       {"Nut and Bolt", "Hammer", "Log", "Bucket", "Chain", "Screwdriver", "Key", "Coin", "Battery",
        "Pine Cone", "Feather"}},
      {7,
       {"Fountain Pen", "Hourglass", "Magnifier", "Telescope", "Globe", "Scroll", "Feather",
        "Candle", "Eyeglasses", "Watch", "Compass", "Seedling", "Microscope", "Coffee Cup"},
       {"Red Book", "Blue Book", "Green Book", "Pencil", "Paperclip", "Envelope", "Memo", "Ruler",
        "Leaf", "Herbs", "Pushpin"}},
      {9,
       {"Leaf", "Maple Leaf", "Mushroom", "Four-Leaf Clover", "Tulip", "Sunflower", "Rose", "Herbs",
        "Seedling", "Cactus", "Magnifier", "Scissors", "Ladybug", "Snail", "Butterfly"},
       {"Fallen Leaf", "Flower", "Hibiscus", "Lotus", "Pine Cone", "Acorn", "Bee", "Label", "Jar",
        "Pencil", "Paperclip"}},
      {11,
       {"Gear", "Roller Skate", "Kite", "Drum", "Trumpet", "Lantern", "Top Hat", "Violin", "Dolls",
        "Crown", "Hourglass", "Yarn", "Spider", "Mouse Trap", "Mirror"},
       {"Nut and Bolt", "Chain", "Package", "Spool", "Broom", "Feather", "Boot", "Old Key",
        "Candle", "Yo-yo", "Dice"}},
      {12,
       {"Red Book", "Blue Book", "Green Book", "Bookmark", "Globe", "Eyeglasses", "Magnifier",
        "Newspaper", "Pencil", "Calendar", "Clock", "Scroll", "Owl", "Candle"},
       {"Orange Book", "Notebook", "Ledger", "Memo", "Paperclip", "Folder", "Pushpin", "Ruler",
        "Envelope", "Page"}},
      {14,
       {"Scroll", "Candle", "Oil Lamp", "Old Key", "Hourglass", "Spider", "Mouse", "Lock", "Chain",
        "Ledger", "Bone", "Bottle", "Coin", "Rope"},
       {"Folder", "Page", "Card Index", "Memo", "Envelope", "Rock", "Nut and Bolt", "Feather",
        "Jar", "Red Book"}},
      {17,
       {"Scissors", "Ruler", "Spool", "Yarn", "Paintbrush", "Palette", "Fountain Pen", "Bookmark",
        "Triangle Ruler", "Paperclip", "Ribbon", "Magnifier", "Candle", "Crayon"},
       {"Red Book", "Blue Book", "Green Book", "Orange Book", "Notebook", "Ledger", "Page",
        "Pencil", "Pushpin", "Memo"}},
      {18,
       {"Camera", "Compass", "Radio", "Flashlight", "Map", "Lantern", "Rope", "Boot", "Thermometer",
        "Owl", "Pine Cone", "Coffee Cup", "Helmet"},
       {"Leaf", "Maple Leaf", "Acorn", "Battery", "Key", "Pencil", "Squirrel", "Log", "Mushroom",
        "Feather"}},
      {20,
       {"Lantern", "Pot", "Fishing Pole", "Backpack", "Flashlight", "Compass", "Mushroom",
        "Pine Cone", "Squirrel", "Hedgehog", "Coffee Cup", "Boot", "Rope"},
       {"Log", "Rock", "Acorn", "Leaf", "Fallen Leaf", "Maple Leaf", "Chestnut", "Feather", "Snail",
        "Worm", "Beetle"}},
      {22,
       {"Telescope", "Radio", "Bell", "Flashlight", "Thermometer", "Compass", "Eagle", "Calendar",
        "Hourglass", "Kite", "Lantern", "Coffee Cup", "Scroll", "Gloves"},
       {"Pencil", "Ruler", "Pushpin", "Memo", "Battery", "Coin", "Feather", "Pine Cone", "Rope",
        "Log"}},
      {25,
       {"Anchor", "Life Buoy", "Sailboat", "Fish", "Shell", "Lantern", "Compass", "Teapot", "Rope",
        "Fishing Pole", "Octopus", "Crab", "Coin"},
       {"Tropical Fish", "Whale", "Ticket", "Key", "Coffee Cup", "Bell", "Boot", "Newspaper",
        "Umbrella", "Duck"}},
      {27,
       {"Gear", "Wrench", "Screwdriver", "Magnet", "Nut and Bolt", "Battery", "Light Bulb",
        "Hammer", "Saw", "Clock", "Radio", "Joystick", "Trumpet", "Chain"},
       {"Spool", "Ruler", "Triangle Ruler", "Pencil", "Key", "Coin", "Lock", "Floppy Disk",
        "Cassette", "Plunger"}},
      {30,
       {"Teapot", "Bell", "Candle", "Key", "Accordion", "Guitar", "Mug", "Cheese", "Bread", "Clock",
        "Top Hat", "Umbrella", "Scarf"},
       {"Coffee Cup", "Cup", "Plate", "Apple", "Pear", "Cookie", "Pretzel", "Newspaper", "Coin",
        "Gloves"}},
      {31,
       {"Microscope", "Test Tube", "Petri Dish", "Magnet", "Thermometer", "Syringe", "Pill",
        "Scales", "Magnifier", "Seedling", "Eyeglasses", "Battery", "Clipboard"},
       {"Jar", "Bottle", "Label", "Pencil", "Memo", "Page", "Ruler", "Light Bulb", "Herbs",
        "Leaf"}},
      {33,
       {"Herbs", "Pill", "Honey Pot", "Scales", "Mushroom", "Garlic", "Teapot", "Lemon", "Bandage",
        "Stethoscope", "Thermometer", "Syringe", "Candle"},
       {"Jar", "Bottle", "Label", "Seedling", "Leaf", "Flower", "Test Tube", "Spoon", "Salt",
        "Onion"}},
      {35,
       {"Ice Cube", "Snowflake", "Fish", "Milk", "Cheese", "Thermometer", "Test Tube", "Penguin",
        "Scarf", "Gloves", "Petri Dish", "Egg", "Carrot"},
       {"Jar", "Bottle", "Label", "Potato", "Onion", "Garlic", "Broccoli", "Apple", "Tomato",
        "Melon"}},
      {36,
       {"Boot", "Backpack", "Rope", "Compass", "Map", "Lantern", "Gloves", "Scarf", "Eagle",
        "Goose", "Flashlight", "Snowflake", "Helmet"},
       {"Rock", "Pine Cone", "Feather", "Leaf", "Log", "Acorn", "Snail", "Beetle", "Coin", "Key"}},
      {37,
       {"Oil Lamp", "Teapot", "Axe", "Pot", "Log", "Mushroom", "Owl", "Violin", "Hourglass",
        "Candle", "Scroll", "Crystal Ball"},
       {"Herbs", "Jar", "Bottle", "Pine Cone", "Feather", "Rock", "Chestnut", "Spool", "Yarn",
        "Bread"}},
      {40,
       {"Yarn", "Spool", "Scissors", "Kimono", "Dress", "Scarf", "Ribbon", "Basket", "Sandal",
        "Gloves", "Sock", "Necktie", "Feather"},
       {"Shirt", "Jeans", "Coat", "Cap", "Purse", "Handbag", "Ring", "Lipstick", "Pencil",
        "Ruler"}},
      {42,
       {"Bell", "Candle", "Crown", "Gem", "Ring", "Lotus", "Amphora", "Feather", "Drum", "Flute",
        "Dove", "Lantern", "Coin"},
       {"Rock", "Leaf", "Flower", "Hibiscus", "Cherry Blossom", "Bee", "Butterfly", "Snail",
        "Shell", "Medal"}},
      {45,
       {"Gear", "Nut and Bolt", "Magnet", "Light Bulb", "Battery", "Wrench", "Clock",
        "Crystal Ball", "Hourglass", "Chain", "Trumpet", "Bell", "Compass"},
       {"Coin", "Key", "Screwdriver", "Hammer", "Spool", "Lock", "Ruler", "Gem", "Medal",
        "Trophy"}},
      {46,
       {"Seedling", "Herbs", "Teapot", "Eyeglasses", "Magnifier", "Fountain Pen", "Microscope",
        "Clover", "Lotus", "Hyacinth", "Butterfly", "Bird", "Candle", "Cup", "Honey Pot"},
       {"Leaf", "Flower", "Tulip", "Rose", "Red Book", "Blue Book", "Green Book", "Memo", "Pencil",
        "Bee"}},
  };
  return scenes;
}

// Each scene lists exactly 20 things, and the list is not a set: scene 16 has 20 entries but only
// 15 different names. Removing the repeats would leave fewer objects in the picture. The rows hold
// no Theme, so the background is not chosen in this table.
const std::vector<DifferenceSceneDef>& DifferenceScenes() {
  static const std::vector<DifferenceSceneDef> scenes = {
      {3, {"Ball",   "Coffee Cup", "Cake",   "Umbrella",   "Bird",      "Tulip", "Lemon",
           "Teapot", "Cat",        "Kite",   "Bicycle",    "Sunflower", "Bread", "Balloon",
           "Apple",  "Cherries",   "Flower", "Strawberry", "Cookie",    "Leaf"}},
      {8, {"Tulip",    "Sunflower", "Rose",   "Cactus",   "Seedling", "Hyacinth", "Butterfly",
           "Bee",      "Ladybug",   "Snail",  "Mushroom", "Hibiscus", "Flower",   "Herbs",
           "Seedling", "Leaf",      "Flower", "Tulip",    "Clover",   "Bucket"}},
      {13,
       {"Red Book",    "Blue Book", "Green Book", "Eyeglasses", "Candle", "Globe",     "Hourglass",
        "Coffee Cup",  "Owl",       "Clock",      "Scroll",     "Cat",    "Newspaper", "Pencil",
        "Orange Book", "Notebook",  "Bookmark",   "Memo",       "Ledger", "Magnifier"}},
      {16, {"Teapot",  "Cup",    "Cake",   "Cat",    "Clock",  "Candle", "Bouquet",
            "Mirror",  "Yarn",   "Cookie", "Ribbon", "Violin", "Tulip",  "Eyeglasses",
            "Bouquet", "Cookie", "Cup",    "Tulip",  "Spool",  "Clock"}},
      {19, {"Squirrel",  "Owl",       "Mushroom",   "Pine Cone",   "Acorn", "Hedgehog",    "Rabbit",
            "Bird",      "Butterfly", "Maple Leaf", "Snail",       "Log",   "Fallen Leaf", "Flower",
            "Pine Cone", "Leaf",      "Acorn",      "Fallen Leaf", "Rock",  "Mushroom"}},
      {24, {"Duck",   "Fish",     "Frog",  "Anchor", "Fishing Pole", "Life Buoy", "Rope",
            "Bucket", "Sailboat", "Shell", "Crab",   "Lantern",      "Boot",      "Turtle",
            "Shell",  "Rock",     "Fish",  "Duck",   "Leaf",         "Rope"}},
      {26, {"Bread",       "Ear of Rice", "Corn",  "Mouse",   "Gear",  "Bucket",  "Lantern",
            "Cat",         "Rope",        "Broom", "Chicken", "Egg",   "Pumpkin", "Apple",
            "Ear of Rice", "Corn",        "Egg",   "Bread",   "Broom", "Bucket"}},
      {29, {"Lantern", "Oil Lamp", "Candle", "Owl",    "Bird",    "Cat",       "Umbrella",
            "Flower",  "Bell",     "Kite",   "Cookie", "Balloon", "Butterfly", "Lotus",
            "Lantern", "Flower",   "Leaf",   "Candle", "Lotus",   "Bird"}},
      {32, {"Jar",       "Seedling",    "Corn",      "Ear of Rice", "Pea Pod", "Chestnut", "Label",
            "Test Tube", "Thermometer", "Snowflake", "Lock",        "Key",     "Bean",     "Carrot",
            "Jar",       "Label",       "Seedling",  "Corn",        "Pea Pod", "Bean"}},
      {38, {"Amphora", "Basket", "Goose", "Chicken",   "Bell",    "Drum",    "Flag",
            "Rope",    "Pot",    "Corn",  "Sunflower", "Cat",     "Lantern", "Kite",
            "Amphora", "Basket", "Pot",   "Corn",      "Chicken", "Rock"}},
      {44, {"Lotus", "Hibiscus", "Cherry Blossom", "Butterfly", "Peacock", "Parrot",  "Bee",
            "Tulip", "Rose",     "Herbs",          "Mushroom",  "Dove",    "Bouquet", "Sunflower",
            "Lotus", "Hibiscus", "Herbs",          "Tulip",     "Rose",    "Leaf"}},
  };
  return scenes;
}

// Each row pairs a backdrop with one repeated thing and twelve different odd ones. The repeated
// thing must stay out of its own odd list, or that odd one could not be told from the rest. The
// backdrops have no windows, shelves, bookcases, table or decor, and the yard no mountains, rocks,
// pines, bench or river, which keeps the space behind the rows plain. Only scene 6 adds a rug.
const std::vector<OddSceneDef>& OddScenes() {
  static const std::vector<OddSceneDef> scenes = {
      {6,
       Room(kSage, kCream, kOak, Pattern::Stripes, Pattern::Planks, 0, 0, 0, false, true, false,
            {}),
       "Umbrella",
       {"Broom", "Fishing Pole", "Guitar", "Violin", "Ladder", "Kite", "Fan", "Flute", "Badminton",
        "Trumpet", "Wind Chime", "Paintbrush"}},
      {21,
       Room(kOak, kDarkOak, kDarkOak, Pattern::Planks, Pattern::Planks, 0, 0, 0, false, false,
            false, {}),
       "Jar",
       {"Honey Pot", "Milk", "Bottle", "Salt", "Teapot", "Cup", "Pot", "Amphora", "Vase", "Bucket",
        "Mug", "Test Tube"}},
      {41,
       Outside(kSky, kSkyLow, kSand, false, 0, 0, false, false, false, {}),
       "Apple",
       {"Pear", "Peach", "Lemon", "Tomato", "Strawberry", "Cherries", "Onion", "Kiwi", "Avocado",
        "Hot Pepper", "Ball", "Mango"}},
  };
  return scenes;
}

// After scene and folder come the picture kind, the solved centre, the size, then columns and
// rows. The position is a centre, not a corner: scene 5 at 330, 320 with size 480 x 360 spans x 90
// to 570 and y 140 to 500, and its 4 x 3 grid gives pieces of 120 x 120. Sizes need not divide
// evenly: in scene 10 a height of 400 over 3 rows is 133 1/3, so code that cuts pieces can't
// assume whole sizes. Kinds 0 to 7 are used once each.
const std::vector<PuzzleDef>& Puzzles() {
  // Solved pictures sit where the scattered pieces leave room.
  static const std::vector<PuzzleDef> puzzles = {
      {5, "Ulvara's Puzzle", 0, 330, 320, 480, 360, 4, 3},
      {10, "Pellam's Puzzle", 1, 360, 310, 560, 400, 4, 3},
      {15, "Lisavet's Puzzle", 2, 300, 340, 480, 360, 4, 3},
      {23, "Corwen's Puzzle", 3, 512, 232, 560, 300, 4, 3},
      {28, "Tibbs's Puzzle", 4, 260, 330, 400, 480, 3, 4},
      {34, "Alkaloids Puzzle", 5, 660, 290, 460, 420, 4, 4},
      {39, "Calendar Puzzle", 6, 420, 320, 480, 480, 4, 4},
      {43, "Shaman Machine Puzzle", 7, 700, 300, 440, 480, 3, 4},
  };
  return puzzles;
}

}  // namespace content::scenes
