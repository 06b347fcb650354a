// Each reader of outside data as the game calls it, fed from bytes for fuzzing and for the replay.
#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/ControlsFile.h"
#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "formats/GamePath.h"
#include "formats/ObjectList.h"
#include "formats/TextLines.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/VorbisStream.h"
#include "play/ItemListType.h"
#include "play/ToolsListType.h"
#include "progress/ChallengingTimesType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/GameText.h"
#include "ui/HelpMessageType.h"
#include "ui/OptionsFile.h"
#include "ui/PlayerMessages.h"
#include "ui/TBitmapFont.h"
#include "ui/TDrawTextException.h"

namespace fuzzing {

namespace {

// The scene folder whose object list is fed; it holds the pictures of a fixture room.
constexpr const char* kScene = "Fuzz Room";
constexpr const char* kProfileFolder = "Profiles";
// A torn-picture scene that the game knows by number.
constexpr int kPuzzleScene = 5;

std::string DiskPath(std::string gamePath) {
  std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
  return gamePath;
}

// Writes the input as the file a reader will open. A scratch folder that cannot take a file is
// a broken setup, not a finding, so it stops the run at once.
void WriteInput(const std::string& gamePath, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(DiskPath(gamePath).c_str(), "wb");
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s in the scratch folder\n", gamePath.c_str());
    std::abort();
  }
}

// A check of what a reader promises about its result; failing it is a finding like a crash.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// The level lines of a profile and the best times follow the game's catalogue: its scenes give
// every kind of level (hidden objects, the three spot-the-difference layouts, odd-one-out and the
// torn picture) at the levels where the game has them.
void UseTheGamesCatalogue() {
  static const std::vector<std::string> lines = [] {
    const std::optional<std::string> bytes =
        formats::ReadDiskFile(std::string(KESSA2_GAME_DIR) + "/Text Files/SceneList.TXT");
    if (!bytes) {
      std::fprintf(stderr, "the generated game's SceneList.TXT is missing\n");
      std::abort();
    }
    return formats::SplitLines(*bytes);
  }();
  if (ScenesList.SceneCount != LEVEL_COUNT) ScenesList.ParseLines(lines, "SceneList.TXT");
  for (int i = 0; i < LEVEL_COUNT; ++i) LevelOrder[i] = i;
}

// Damaged files are kept under names of their own; each input starts without those of the last.
void RemoveSetAside(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (e.path().filename().string().rfind(name + ".bad", 0) == 0) fs::remove_all(e.path(), ec);
  }
}

void Profile(const uint8_t* data, size_t size) {
  UseTheGamesCatalogue();
  PlayersList.ProfileFolder = kProfileFolder;
  RemoveSetAside(kProfileFolder, "Profile.KD2");
  WriteInput(PlayersList.ProfilePath(), data, size);
  PlayersList.SetToolNames({"$Crow Bar", "$Board", "$Rope"});
  PlayersList.ReadList();
  // What was read is what the next save writes, and a save reads back the same.
  const std::string saved = PlayersList.FormatProfile();
  PlayersList.ProfileProblems.clear();
  Require(PlayersList.ParseProfile(saved), "a saved profile reads back whole");
  Require(PlayersList.FormatProfile() == saved, "a saved profile reads back the same");
}

void PlayModesFile(const uint8_t* data, size_t size) {
  RemoveSetAside(DataFolderPath(), PLAY_MODES_FILE);
  WriteInput(DataFolderPath() + "/" + PLAY_MODES_FILE, data, size);
  LoadPlayModes();
  // What was read is what a save writes, and that reads back the same.
  const std::string saved = FormatPlayModesFile();
  WriteInput(DataFolderPath() + "/" + PLAY_MODES_FILE,
             reinterpret_cast<const uint8_t*>(saved.data()), saved.size());
  LoadPlayModes();
  Require(FormatPlayModesFile() == saved, "saved play modes read back the same");
}

void ChallengingTimesFile(const uint8_t* data, size_t size) {
  UseTheGamesCatalogue();
  RemoveSetAside(DataFolderPath(), ChallengingTimesType::FILE_NAME);
  WriteInput(DataFolderPath() + "/" + ChallengingTimesType::FILE_NAME, data, size);
  ChallengingTimes.Start(ScenesList.Scenes);
  ChallengingTimes.Read();
  Require(ChallengingTimes.Entries.size() <= ScenesList.Scenes.size(),
          "the Challenging table never adds a scene");
  const std::string saved = ChallengingTimes.Format();
  WriteInput(DataFolderPath() + "/" + ChallengingTimesType::FILE_NAME,
             reinterpret_cast<const uint8_t*>(saved.data()), saved.size());
  ChallengingTimes.Start(ScenesList.Scenes);
  ChallengingTimes.Read();
  Require(ChallengingTimes.Format() == saved, "saved Challenging times read back the same");
}

void Options(const uint8_t* data, size_t size) {
  RemoveSetAside(DataFolderPath(), "Options");
  WriteInput(DataFolderPath() + "/Options", data, size);
  LoadOptions();
  Require(MusicVolume >= 0 && MusicVolume <= 1 && SoundVolume >= 0 && SoundVolume <= 1,
          "volumes are read into 0..1");
  Require(Fullscreen == 0 || Fullscreen == 1, "the screen mode is read as windowed or full");
}

void ControlsFile(const uint8_t* data, size_t size) {
  RemoveSetAside(DataFolderPath(), "Controls");
  WriteInput(DataFolderPath() + "/Controls", data, size);
  LoadControls();
  for (const ControlBinding& b : Controls.Bindings) {
    Require(b.Key >= 0 && b.Key < plat::KEY_COUNT, "a key is read as a key the game knows");
    Require(b.PadButton >= -1 && b.PadButton < plat::PAD_BUTTON_COUNT,
            "a button is read as a button the game knows");
  }
  // What was read is what a save writes, and reads back the same.
  const ControlsType read = Controls;
  Require(SaveControls().empty(), "the controls are saved");
  LoadControls();
  for (size_t i = 0; i < read.Bindings.size(); ++i)
    Require(Controls.Bindings[i].Key == read.Bindings[i].Key &&
                Controls.Bindings[i].PadButton == read.Bindings[i].PadButton,
            "saved controls read back the same");
}

void ComfortFile(const uint8_t* data, size_t size) {
  RemoveSetAside(DataFolderPath(), "Comfort");
  WriteInput(DataFolderPath() + "/Comfort", data, size);
  LoadComfort();
  const formats::ComfortValues read = Comfort;
  Require(SaveComfort().empty(), "the comfort settings are saved");
  LoadComfort();
  Require(Comfort.LargerText == read.LargerText && Comfort.Pointer == read.Pointer &&
              Comfort.LensZoom == read.LensZoom && Comfort.FlashesOff == read.FlashesOff,
          "saved comfort settings read back the same");
}

void SceneList(const uint8_t* data, size_t size) {
  WriteInput(ScenesListType::CATALOGUE_PATH, data, size);
  ScenesList.ReadFile(ScenesListType::CATALOGUE_PATH);
  for (int i = 0; i < ScenesList.SceneCount; ++i) {
    ScenesList.SceneKind(i);
    ScenesList.GetFileName(i);
    ScenesList.GetDisplayName(i);
    ScenesList.DamagedLine(i);
  }
  ScenesList.FormatCatalogue();
}

// The best times of the players' copy of the catalogue, laid over the game's own.
void BestTimes(const uint8_t* data, size_t size) {
  UseTheGamesCatalogue();
  std::vector<int64_t> before;
  for (const ::SceneType& scene : ScenesList.Scenes) before.push_back(scene.BestTime);
  RemoveSetAside(DataFolderPath(), ScenesListType::BEST_TIMES_FILE);
  WriteInput(ScenesListType::BestTimesPath(), data, size);
  ScenesList.ReadBestTimes(ScenesListType::BestTimesPath());
  Require(ScenesList.SceneCount == LEVEL_COUNT, "best times never add or take away a scene");
  // What is saved reads back as the same best times.
  const std::string saved = ScenesList.FormatCatalogue();
  std::vector<int64_t> read;
  for (const ::SceneType& scene : ScenesList.Scenes) read.push_back(scene.BestTime);
  ScenesList.ApplyBestTimes(saved);
  for (int i = 0; i < ScenesList.SceneCount; ++i) {
    Require(ScenesList.Scenes[i].BestTime == read[i], "saved best times read back the same");
    ScenesList.Scenes[i].BestTime = before[i];
  }
}

void ObjectList(const uint8_t* data, size_t size) {
  WriteInput(formats::ObjectListPath(kScene), data, size);
  ItemList.LoadObjectList(kScene, false);
  // The placement editor saves what was read.
  ItemList.FormatObjectList(ScenesListType::HIDDEN_OBJECT_TYPE);
}

void Tools(const uint8_t* data, size_t size) {
  WriteInput(ToolsListType::TOOLS_FILE, data, size);
  ToolsList.Create();
}

void Pieces(const uint8_t* data, size_t size) {
  WriteInput(TornPictureType::FolderOfScene(kPuzzleScene) + "\\Pieces.TXT", data, size);
  // A puzzle that cannot be built stops the game, which first saves the profile; held back, it
  // stays as it is, so every run reads the same.
  PlayersList.ProfileHeldBack = true;
  try {
    TornPicture.Read(kPuzzleScene);
  } catch (const headless::ExitRequest&) {
  }
}

void Buttons(const uint8_t* data, size_t size) {
  WriteInput("Text Files\\Buttons.TXT", data, size);
  ::Buttons.CreateButtons();
}

void PlayerMessages(const uint8_t* data, size_t size) {
  WriteInput("Text Files\\PlayerMessages.TXT", data, size);
  ReadPlayerMessages();
  LayoutMessages();
}

// The first byte is the message the profile asks for, damaged profiles included.
void HelpMessages(const uint8_t* data, size_t size) {
  const int wanted = size > 0 ? static_cast<int8_t>(data[0]) : 0;
  const std::string path = "Text Files\\HelpMessages.TXT";
  WriteInput(path, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
  HelpMessage.ReadFrom(path, wanted);
}

void Font(const uint8_t* data, size_t size) {
  const std::string path = "Fonts\\Fuzz.fmf";
  WriteInput(path, data, size);
  std::shared_ptr<TBitmapFont> font;
  try {
    font = LoadBitmapFont(path);
  } catch (const TDrawTextException&) {
    return;  // the game stops with the font's name and what is wrong with it
  }
  // Without a space glyph the game refuses the font before measuring anything with it.
  if (!font || !font->GetFaceInfo(32)) return;
  std::string every(255, ' ');
  for (int c = 1; c < 256; ++c) every[c - 1] = static_cast<char>(c);
  font->GetTxtWidth(every);
  font->GetFontHeight();
}

void ImageFile(const uint8_t* data, size_t size) {
  const std::string path = "media\\Fuzz Picture";
  WriteInput(path, data, size);
  if (plat::ImagePtr image = plat::LoadImage(path)) {
    image->AlphaAt(0, image->Width() / 2, image->Height() / 2);
  }
  // An animation strip of 4 x 4 cells, as many as the picture holds up to 8.
  plat::LoadAnimImage(path, 4, 4, 0, 8);
}

// The first byte tells how many of the bytes after it come before the stream's position.
size_t StreamStart(const uint8_t* data, size_t size) {
  return size == 0 ? 0 : std::min<size_t>(size, 1 + size_t{data[0]});
}

void ImageStream(const uint8_t* data, size_t size) {
  plat::Stream stream(std::vector<uint8_t>(data, data + size));
  const size_t start = StreamStart(data, size);
  stream.Seek(start);
  plat::ImagePtr first = plat::LoadImage(stream);
  Require(first ? stream.Pos() > start : stream.Pos() == start,
          "a picture read from a stream moves it past the picture, a failure not at all");
  // Files hold pictures one after another: the next one is read from where the first ended.
  if (first && !stream.Eof()) plat::LoadImage(stream);
}

void SoundFile(const uint8_t* data, size_t size) {
  const std::string path = "media\\Fuzz Sound";
  WriteInput(path, data, size);
  plat::LoadSound(path, false);
  // A looping sound is decoded as it plays: read on over its end, as the mixer would.
  if (std::unique_ptr<plat::VorbisStream> vorbis = plat::VorbisStream::Open(data, size)) {
    uint8_t buf[4096];
    long n = 0;
    for (size_t total = 0; total < (256u << 10) && n >= 0; total += static_cast<size_t>(n)) {
      n = vorbis->Read(buf, sizeof buf, true);
      if (n == 0) break;
    }
  }
}

void SoundStream(const uint8_t* data, size_t size) {
  plat::Stream stream(std::vector<uint8_t>(data, data + size));
  const size_t start = StreamStart(data, size);
  stream.Seek(start);
  plat::SoundPtr sound = plat::LoadSound(stream, "Fuzz Sound", false);
  Require(sound ? stream.Eof() : stream.Pos() == start,
          "a sound read from a stream takes the rest of it, a failure nothing");
}

constexpr Entry kEntries[] = {
    {"profile", Profile},
    {"options", Options},
    {"controls", ControlsFile},
    {"comfort", ComfortFile},
    {"playmodes", PlayModesFile},
    {"challengingtimes", ChallengingTimesFile},
    {"scenelist", SceneList},
    {"besttimes", BestTimes},
    {"objectlist", ObjectList},
    {"tools", Tools},
    {"pieces", Pieces},
    {"buttons", Buttons},
    {"playermessages", PlayerMessages},
    {"helpmessages", HelpMessages},
    {"fmf", Font},
    {"image_file", ImageFile},
    {"image_stream", ImageStream},
    {"sound_file", SoundFile},
    {"sound_stream", SoundStream},
};

}  // namespace

std::span<const Entry> Entries() {
  return kEntries;
}

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : kEntries) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

void PrepareWorkFolder(const char* fixturesDir) {
  namespace fs = std::filesystem;
  const std::string puzzle = DiskPath(TornPictureType::FolderOfScene(kPuzzleScene));
  for (const std::string& dir :
       {std::string("Text Files"), std::string("Fonts"), std::string("media/Tools"),
        "media/" + std::string(kScene), puzzle, std::string(kProfileFolder)}) {
    fs::create_directories(dir);
  }
  CreateDataFolder();
  const fs::path room = fs::path(fixturesDir) / "progress/media/Fixture Room";
  for (const fs::directory_entry& e : fs::directory_iterator(room)) {
    if (e.path().extension() == ".png") {
      fs::copy_file(e.path(), fs::path("media") / kScene / e.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace fuzzing
