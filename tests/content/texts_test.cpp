// Checks the generated text files: line counts, separators, CR LF endings and 8-bit text.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../content/texts/Story.h"

namespace {

std::string ReadGameFile(const std::string& rel) {
  std::ifstream in(std::string(KESSA2_GAME_DIR) + "/" + rel, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << rel;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits on CR LF and reports any line end that is not exactly CR LF.
std::vector<std::string> SplitCrLf(const std::string& bytes, std::string* fault) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      *fault = "last line has no line end";
      lines.push_back(bytes.substr(start));
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r')
      *fault = "LF without CR at byte " + std::to_string(lf);
    std::string line = bytes.substr(start, lf - start - (lf > start && bytes[lf - 1] == '\r'));
    if (line.find('\r') != std::string::npos) *fault = "stray CR in: " + line;
    lines.push_back(line);
    start = lf + 1;
  }
  return lines;
}

// The game treats every byte as one Latin-1 character. Control codes would draw as holes, and
// a byte pair such as C3 A9 means UTF-8 text slipped through unconverted.
std::string Latin1Fault(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
      return "control byte " + std::to_string(c) + " in: " + line;
    if ((c == 0xC2 || c == 0xC3) && i + 1 < line.size() &&
        (static_cast<unsigned char>(line[i + 1]) & 0xC0) == 0x80)
      return "UTF-8 sequence in: " + line;
  }
  return "";
}

struct TextFileCase {
  const char* path;
  size_t lines;  // 0: not fixed here
  bool commentsAllowed;
};

class GeneratedTextFile : public ::testing::TestWithParam<TextFileCase> {};

TEST_P(GeneratedTextFile, HasCrLfLatin1LinesAndTheRightCount) {
  const TextFileCase& c = GetParam();
  std::string fault;
  std::vector<std::string> lines = SplitCrLf(ReadGameFile(c.path), &fault);
  EXPECT_EQ(fault, "");
  if (c.lines) {
    EXPECT_EQ(lines.size(), c.lines);
  }
  for (const auto& l : lines) {
    EXPECT_EQ(Latin1Fault(l), "");
    // A "/" line is a comment in the reader; in these files it would shift every later entry.
    if (!c.commentsAllowed) {
      EXPECT_FALSE(!l.empty() && l[0] == '/') << l;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, GeneratedTextFile,
                         ::testing::Values(TextFileCase{"Text Files/PlayerMessages.TXT", 57, false},
                                           TextFileCase{"Text Files/Buttons.TXT", 39, false},
                                           TextFileCase{"Text Files/Credits.TXT", 16, false},
                                           TextFileCase{"Text Files/HelpMessages.TXT", 0, true}),
                         [](const ::testing::TestParamInfo<TextFileCase>& info) {
                           std::string name;
                           for (const char* p = info.param.path; *p && *p != '.'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(GeneratedTexts, EveryButtonAndCreditLineHasText) {
  std::string fault;
  for (const char* path : {"Text Files/Buttons.TXT", "Text Files/Credits.TXT"})
    for (const auto& l : SplitCrLf(ReadGameFile(path), &fault))
      EXPECT_NE(l.find_first_not_of(' '), std::string::npos) << path << " has a blank line";
}

TEST(GeneratedTexts, MessagesTheScreensDependOnAreFilled) {
  std::string fault;
  std::vector<std::string> m = SplitCrLf(ReadGameFile("Text Files/PlayerMessages.TXT"), &fault);
  ASSERT_EQ(m.size(), 57u);
  EXPECT_EQ(m[0], "Kessa Drevlin");
  EXPECT_NE(m[1].find('2'), std::string::npos) << "the subtitle names the sequel";
  EXPECT_EQ(m[13], "Music");
  EXPECT_EQ(m[14], "Sound effects");
  EXPECT_EQ(m[15], "Full screen");
  for (size_t i = 0; i < m.size(); ++i)
    EXPECT_NE(m[i].find_first_not_of(' '), std::string::npos) << "message " << i << " is blank";
  // Alert lines are drawn at a quarter size across the top: they must stay one short line.
  for (size_t i = 33; i <= 46; ++i) EXPECT_LE(m[i].size(), 60u) << "alert " << i;
}

// Reads the tutorial file the way the game does: runs of lines between "/" lines are messages.
TEST(GeneratedTexts, HelpFileHoldsThirteenMessagesEachClosedBySeparator) {
  std::string fault;
  std::vector<std::string> lines = SplitCrLf(ReadGameFile("Text Files/HelpMessages.TXT"), &fault);
  ASSERT_FALSE(lines.empty());
  // Without a closing "/" line the game loses the last line of the last message.
  EXPECT_EQ(lines.back().substr(0, 1), "/");
  std::vector<std::vector<std::string>> messages;
  bool inMessage = false;
  for (const auto& l : lines) {
    if (!l.empty() && l[0] == '/') {
      inMessage = false;
      continue;
    }
    if (!inMessage) messages.emplace_back();
    inMessage = true;
    messages.back().push_back(l);
  }
  ASSERT_EQ(messages.size(), 13u);
  for (size_t n = 0; n < messages.size(); ++n) {
    EXPECT_LE(messages[n].size(), 20u) << "message " << n;
    // The first line of a message carries its point; a blank one would look like a fault.
    EXPECT_NE(messages[n][0].find_first_not_of(' '), std::string::npos) << "message " << n;
  }
}

// The scene generators build folder names and puzzles from the story table, and the game looks
// the puzzle folders up by these exact names.
TEST(StoryTable, SceneFoldersAreUniqueAndPuzzlesSitAtTheirLevels) {
  using content::story::kScenes;
  std::set<std::string> folders;
  for (size_t i = 0; i < kScenes.size(); ++i) {
    const std::string folder = kScenes[i].folder;
    EXPECT_TRUE(folders.insert(folder).second) << "duplicate folder " << folder;
    bool isPuzzle = folder.size() > 7 && folder.substr(folder.size() - 7) == " Puzzle";
    for (char c : folder)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ||
                  (isPuzzle && c == '\''))
          << "scene " << i << ": " << folder;
    EXPECT_GE(kScenes[i].bestTimeMs, 5 * 60000) << i;
    EXPECT_LE(kScenes[i].bestTimeMs, 8 * 60000) << i;
    EXPECT_LE(std::string(kScenes[i].displayName).size(), 22u) << i;
  }
  const std::pair<int, const char*> puzzles[] = {
      {5, "Ulvara's Puzzle"},  {10, "Pellam's Puzzle"},      {15, "Lisavet's Puzzle"},
      {23, "Corwen's Puzzle"}, {28, "Tibbs's Puzzle"},       {34, "Alkaloids Puzzle"},
      {39, "Calendar Puzzle"}, {43, "Shaman Machine Puzzle"}};
  int puzzleCount = 0;
  for (const auto& s : kScenes)
    puzzleCount += std::string(s.folder).find("Puzzle") != std::string::npos;
  EXPECT_EQ(puzzleCount, 8);
  for (const auto& [level, folder] : puzzles)
    EXPECT_STREQ(kScenes[static_cast<size_t>(level)].folder, folder);
  EXPECT_EQ(content::story::EpisodeOfLevel(0), 0);
  EXPECT_EQ(content::story::EpisodeOfLevel(5), 0);
  EXPECT_EQ(content::story::EpisodeOfLevel(6), 1);
  EXPECT_EQ(content::story::EpisodeOfLevel(41), 6);
  EXPECT_EQ(content::story::EpisodeOfLevel(46), 7);
}

}  // namespace
