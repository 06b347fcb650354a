// How hard the hunt of a hidden-object scene is: it grows with the story, episode by episode,
// while the tutorial stays as easy as it was.
#include "scenes/HuntDifficulty.h"

#include <cmath>
#include <map>

#include "common/SceneKinds.h"
#include "scenes/ObjectPlacer.h"

namespace content::scenes {

HuntDifficulty HuntDifficultyOf(int scene) {
  HuntDifficulty d;
  // The tutorial's help arrows point at objects laid out for a first-time player.
  if (scene > 0)
    d.progress =
        static_cast<double>(EpisodeOfScene(scene) - kFirstEpisode) / (kLastEpisode - kFirstEpisode);
  // By the last episode a listed object has a little over a third of its first-episode area.
  d.sizeScale = 1.0 - 0.38 * d.progress;
  // Fair to the end: even then two thirds of it can be clicked, well above what the checker asks.
  d.minVisibleShare = kMinVisibleShare - 0.05 * d.progress;
  d.camouflage = 0.25 * d.progress;
  d.decoys = static_cast<int>(std::lround(6 * d.progress));
  d.tucks = static_cast<int>(std::lround(8 * d.progress));
  return d;
}

std::string LookAlikeOf(const std::string& name) {
  // Pairs a player can mistake at a glance in a busy picture, each way round where it reads well.
  static const std::map<std::string, std::string> alike = {
      {"Key", "Old Key"},
      {"Old Key", "Key"},
      {"Apple", "Tomato"},
      {"Tomato", "Apple"},
      {"Lemon", "Egg"},
      {"Egg", "Lemon"},
      {"Coin", "Medal"},
      {"Medal", "Coin"},
      {"Pencil", "Crayon"},
      {"Crayon", "Pencil"},
      {"Pen", "Fountain Pen"},
      {"Fountain Pen", "Pen"},
      {"Red Book", "Orange Book"},
      {"Orange Book", "Red Book"},
      {"Blue Book", "Green Book"},
      {"Green Book", "Blue Book"},
      {"Notebook", "Ledger"},
      {"Ledger", "Notebook"},
      {"Candle", "Test Tube"},
      {"Test Tube", "Candle"},
      {"Bell", "Trophy"},
      {"Trophy", "Bell"},
      {"Teapot", "Pot"},
      {"Pot", "Teapot"},
      {"Cup", "Coffee Cup"},
      {"Coffee Cup", "Mug"},
      {"Mug", "Cup"},
      {"Leaf", "Maple Leaf"},
      {"Maple Leaf", "Fallen Leaf"},
      {"Fallen Leaf", "Leaf"},
      {"Flower", "Hibiscus"},
      {"Hibiscus", "Flower"},
      {"Tulip", "Rose"},
      {"Rose", "Tulip"},
      {"Lotus", "Cherry Blossom"},
      {"Mushroom", "Chestnut"},
      {"Acorn", "Chestnut"},
      {"Chestnut", "Acorn"},
      {"Pine Cone", "Acorn"},
      {"Gear", "Nut and Bolt"},
      {"Nut and Bolt", "Gear"},
      {"Wrench", "Screwdriver"},
      {"Screwdriver", "Wrench"},
      {"Hammer", "Axe"},
      {"Axe", "Hammer"},
      {"Magnifier", "Eyeglasses"},
      {"Eyeglasses", "Magnifier"},
      {"Clock", "Watch"},
      {"Watch", "Clock"},
      {"Compass", "Watch"},
      {"Hourglass", "Test Tube"},
      {"Lantern", "Oil Lamp"},
      {"Oil Lamp", "Lantern"},
      {"Flashlight", "Battery"},
      {"Battery", "Flashlight"},
      {"Scroll", "Map"},
      {"Map", "Scroll"},
      {"Memo", "Page"},
      {"Page", "Memo"},
      {"Envelope", "Ticket"},
      {"Ticket", "Envelope"},
      {"Jar", "Honey Pot"},
      {"Honey Pot", "Jar"},
      {"Bottle", "Milk"},
      {"Milk", "Bottle"},
      {"Feather", "Leaf"},
      {"Shell", "Snail"},
      {"Snail", "Shell"},
      {"Fish", "Tropical Fish"},
      {"Tropical Fish", "Fish"},
      {"Bird", "Dove"},
      {"Dove", "Bird"},
      {"Owl", "Eagle"},
      {"Eagle", "Owl"},
      {"Gloves", "Sock"},
      {"Sock", "Gloves"},
      {"Scarf", "Necktie"},
      {"Necktie", "Scarf"},
      {"Boot", "Shoe"},
      {"Shoe", "Boot"},
      {"Cake", "Pie"},
      {"Pie", "Cake"},
      {"Cheese", "Cake"},
      {"Bread", "Pretzel"},
      {"Pretzel", "Bread"},
      {"Donut", "Cookie"},
      {"Cookie", "Donut"},
      {"Ring", "Gem"},
      {"Gem", "Ring"},
      {"Crown", "Trophy"},
      {"Rope", "Chain"},
      {"Chain", "Rope"},
      {"Yarn", "Spool"},
      {"Spool", "Yarn"},
      {"Ruler", "Triangle Ruler"},
      {"Triangle Ruler", "Ruler"},
      {"Spider", "Beetle"},
      {"Butterfly", "Bee"},
      {"Bee", "Fly"},
      {"Herbs", "Leaf"},
      {"Seedling", "Herbs"},
      {"Thermometer", "Test Tube"},
      {"Syringe", "Thermometer"},
      {"Pill", "Candy"},
      {"Radio", "Camera"},
      {"Camera", "Radio"},
      {"Violin", "Guitar"},
      {"Guitar", "Violin"},
      {"Trumpet", "Flute"},
      {"Flute", "Trumpet"},
      {"Telescope", "Flashlight"},
      {"Calendar", "Clipboard"},
      {"Clipboard", "Calendar"},
      {"Newspaper", "Memo"},
      {"Life Buoy", "Donut"},
      {"Crab", "Spider"},
      {"Top Hat", "Cap"},
      {"Cap", "Helmet"},
      {"Helmet", "Cap"},
      {"Umbrella", "Fan"},
      {"Light Bulb", "Oil Lamp"},
      {"Drum", "Bucket"},
      {"Mouse", "Rabbit"},
      {"Squirrel", "Hedgehog"},
      {"Hedgehog", "Squirrel"},
      {"Goose", "Duck"},
      {"Sandal", "Shoe"},
      {"Dress", "Kimono"},
      {"Kimono", "Dress"},
  };
  auto it = alike.find(name);
  return it == alike.end() ? std::string() : it->second;
}

}  // namespace content::scenes
