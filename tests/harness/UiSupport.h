// Test helpers of the menu and text code: small .fmf fonts, scripted screens, working folders.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/EmbeddedResources.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "formats/Fmf.h"
#include "formats/Png.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/OsServices.h"
#include "platform/System.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

namespace uitest {

// The bytes of a PNG of one solid colour.
inline std::string SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  formats::RgbaImage img(w, h);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
    img.rgba[i + 3] = a;
  }
  return formats::EncodePng(img, 6).value();
}

// A .fmf file made record by record, remembering where each record's numbers end and where the
// record ends, so that tests know which cuts leave whole records.
class FmfFile {
 public:
  struct Extent {
    size_t NumbersEnd;
    size_t End;
  };

  void Add(const formats::FmfRecord& r) {
    formats::AppendFmfRecord(bytes_, r);
    // A record closes with a line end after its numbers.
    extents_.push_back({bytes_.size() - 2, bytes_.size()});
  }
  const std::string& Bytes() const { return bytes_; }
  const std::vector<Extent>& Extents() const { return extents_; }

 private:
  std::string bytes_;
  std::vector<Extent> extents_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, text);
}

// The test font: "A" has a 6 x 6 red face (advance 30, visible width 6,
// offsets 7, 7 that the face ignores), a blue shadow displaced by (20, 0) and
// a green border displaced by (0, 20); the space is invisible and 40 high;
// "B" has only a face (advance 10, width 6). Nothing else has a glyph.
inline FmfFile TestFont() {
  const std::string red = SolidPng(6, 6, 255, 0, 0, 255);
  const std::string green = SolidPng(6, 6, 0, 255, 0, 255);
  const std::string blue = SolidPng(6, 6, 0, 0, 255, 255);
  const std::string clear = SolidPng(1, 1, 0, 0, 0, 0);
  FmfFile w;
  w.Add({'A', "SHADOW", blue, 20, 0, 6, 6, 30});
  w.Add({'A', "BORDER", green, 0, 20, 6, 6, 30});
  w.Add({'A', "FACE", red, 7, 7, 6, 6, 30});
  w.Add({' ', "FACE", clear, 0, 0, 1, 40, 12});
  w.Add({'B', "FACE", red, 0, 0, 6, 6, 10});
  return w;
}

// Runs a test body in another working folder and comes back.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& path) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingFolder() { std::filesystem::current_path(old_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path old_;
};

// Records every callback; with `handle` set it keeps the pass from drawing.
class RecordingFX : public iTextRendererFXBase {
 public:
  struct Call {
    int Status;
    int Char;
    float X, Y;
    float ScaleX, ScaleY;
    int Blend;
    float Alpha;
  };
  bool handle = true;
  int begins = 0, ends = 0;
  std::vector<Call> calls;
  // Swaps every face 'A' for this code when not 0.
  int swapFaceA = 0;

  std::vector<std::string> texts;
  int DrawTextBegin(TDrawTextAction& a) override {
    texts.push_back(a.Text);
    return ++begins, 0;
  }
  int DrawTextEnd(TDrawTextAction&) override { return ++ends, 0; }
  int DrawShadowChar(TDrawCharAction& a) override { return Record(a); }
  int DrawBorderChar(TDrawCharAction& a) override { return Record(a); }
  int DrawFaceChar(TDrawCharAction& a) override {
    if (swapFaceA && a.Char == 'A') a.Char = swapFaceA;
    return Record(a);
  }
  std::vector<Call> Of(int status) const {
    std::vector<Call> out;
    for (const Call& c : calls) {
      if (c.Status == status) out.push_back(c);
    }
    return out;
  }

 private:
  int Record(TDrawCharAction& a) {
    calls.push_back({a.Status, a.Char, a.X, a.Y, a.CurrentScaleX, a.CurrentScaleY, plat::GetBlend(),
                     plat::GetAlpha()});
    if (handle) a.Handled = 1;
    return 0;
  }
};

// Loads the game's sounds from the resources linked into the tests, once.
inline void EnsureGameSounds() {
  if (ButtonRollOverSound) return;
  if (plat::EmbeddedNames().empty()) RegisterEmbeddedResources();
  LoadSounds();
}

// How many times a sound was started since the record was last cleared.
inline int TimesPlayed(const plat::SoundPtr& sound) {
  int n = 0;
  for (const auto& played : headless::PlayedSounds()) {
    if (sound && played.name == sound->Name()) ++n;
  }
  return n;
}

struct ScreenGaveUp : std::runtime_error {
  ScreenGaveUp() : std::runtime_error("the screen did not close") {}
};

// Runs a screen with a script called once per frame. The script places the
// cursor (re-applied every frame, since the cursor is read back from the
// pointer at each frame end) and pushes input.
class ScreenTest : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    EnsureGameSounds();
  }
  void TearDown() override {
    headless::SetFrameHook(nullptr);
    PlatformFixture::TearDown();
  }

  // `script(frame)` runs after every frame; the screen must close within `limit` frames.
  int RunFrames(const std::function<void()>& screen, const std::function<void(int)>& script,
                int limit = 2000) {
    int frame = 0;
    headless::SetFrameHook([&] {
      ++frame;
      if (frame > limit) throw ScreenGaveUp();
      script(frame);
      Mouse.X = cursorX_;
      Mouse.Y = cursorY_;
    });
    screen();
    headless::SetFrameHook(nullptr);
    return frame;
  }
  void Cursor(float x, float y) {
    cursorX_ = x;
    cursorY_ = y;
    Mouse.X = x;
    Mouse.Y = y;
  }
  static void Tap(int key, int frame, int at) {
    if (frame == at) headless::PushKey(key, true);
    if (frame == at + 1) headless::PushKey(key, false);
  }

  kessa2test::TempDir root_;
  kessa2test::DataRootOverride dataRoot_{root_.Path() + "/"};
  float cursorX_ = 0, cursorY_ = 0;
};

}  // namespace uitest
