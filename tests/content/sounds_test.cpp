// Decodes the 33 generated embedded sounds and checks what a player would hear.
// Lengths, levels, clipping, the music loop seam, the thunder's timing against the flashes.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The embed folder sits beside the game folder; the game folder need not exist to find it.
std::string SoundsDir() {
  std::string game = KESSA2_GAME_DIR;
  while (game.size() > 1 && game.back() == '/') game.pop_back();
  return game.substr(0, game.find_last_of('/')) + "/embed/Sounds";
}
const char* const kMusic = "Pellam Vantorum";
const char* const kThunder = "Wyndlemar";

struct Decoded {
  bool ok = false;
  std::string error;
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved

  size_t Frames() const { return channels ? samples.size() / channels : 0; }
  double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0; }
  float At(size_t frame, int ch) const { return samples[frame * channels + ch]; }
  // RMS over all channels of the frames [from, to).
  double Rms(size_t from, size_t to) const {
    to = std::min(to, Frames());
    if (to <= from) return 0;
    double acc = 0;
    for (size_t i = from * channels; i < to * channels; ++i) acc += double(samples[i]) * samples[i];
    return std::sqrt(acc / double((to - from) * channels));
  }
  double RmsSeconds(double from, double to) const {
    return Rms(static_cast<size_t>(from * rate), static_cast<size_t>(to * rate));
  }
  // The loudest short window: how loud a sound is while it actually sounds.
  double LoudestWindow(double windowSec, double* at = nullptr) const {
    size_t w = std::max<size_t>(1, static_cast<size_t>(windowSec * rate));
    double best = 0;
    for (size_t i = 0; i < Frames(); i += std::max<size_t>(1, w / 4)) {
      double r = Rms(i, i + w);
      if (r > best) {
        best = r;
        if (at) *at = double(i) / rate;
      }
    }
    return best;
  }
  float Peak() const {
    float p = 0;
    for (float v : samples) p = std::max(p, std::fabs(v));
    return p;
  }
};

Decoded DecodeFile(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    d.error = "cannot open or not Ogg Vorbis: " + path;
    return d;
  }
  vorbis_info* info = ov_info(&vf, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  float** pcm = nullptr;
  int section = 0;
  long n;
  while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
  ov_clear(&vf);
  if (n < 0) {
    d.error = "decoding failed in " + path;
    return d;
  }
  d.ok = !d.samples.empty();
  if (!d.ok) d.error = "no samples in " + path;
  return d;
}

// Decoded once for the whole test program.
const Decoded& Sound(const std::string& name) {
  static std::map<std::string, Decoded> cache;
  auto it = cache.find(name);
  if (it == cache.end())
    it = cache.emplace(name, DecodeFile(SoundsDir() + "/" + name + ".ogg")).first;
  return it->second;
}

struct Expected {
  const char* name;
  double minSec, maxSec;
};

// Lengths by use: ticks and clicks that repeat must be brief (the loading tick replays every
// second), the halo breathes for about two seconds, the thunder must outlast the flashes of its
// seventh second, and the music must loop for at least a minute.
const Expected kSounds[] = {
    {"Pellam Vantorum", 60.0, 180.0},
    {"ButtonRollOver", 0.02, 0.25},
    {"KeyStroke", 0.02, 0.25},
    {"LevelLoading", 0.03, 0.5},
    {"ItemNotFound", 0.1, 1.0},
    {"ItemFound", 0.2, 1.6},
    {"ButtonSelected", 0.1, 1.2},
    {"IconSelected", 0.1, 1.5},
    {"ToolGrabbed", 0.1, 1.0},
    {"ClueBookPrevPage", 0.2, 1.2},
    {"ClueBookNextPage", 0.2, 1.2},
    {"ClueBookOpen", 0.2, 1.5},
    {"ClueBookClose", 0.2, 1.5},
    {"BackpackOpen", 0.2, 1.5},
    {"BackpackClose", 0.2, 1.5},
    {"SubMenuWhoosh", 0.3, 1.5},
    {"SceneStartTitleWhoosh", 0.5, 3.0},
    {"EscapeKeyHit", 0.3, 2.5},
    {"HintFound", 0.3, 2.0},
    {"ToolFound", 0.3, 2.0},
    {"ToolDropped", 0.5, 3.0},
    {"ItemAtLocket", 0.5, 3.0},
    {"ToolInBasket", 0.5, 3.0},
    {"HintInBasket", 0.5, 3.0},
    {"HintInSceneHalo", 1.5, 4.0},
    {"HintSilhouette", 1.0, 5.0},
    {"HintRestore", 1.0, 3.5},
    {"Suggestion", 0.5, 3.0},
    {"ClickHunting", 0.3, 3.0},
    {"LevelFinished", 1.5, 6.0},
    {"BestTimeBurst", 0.5, 3.0},
    {"BestTimeBurstBig", 0.8, 4.0},
    {"Wyndlemar", 7.0, 12.0},
};

bool IsMusic(const Expected& e) {
  return std::string(e.name) == kMusic;
}

TEST(ContentSounds, EveryEmbeddedSoundDecodesWithItsLengthAndLayout) {
  ASSERT_EQ(std::size(kSounds), 33u);
  for (const auto& e : kSounds) {
    SCOPED_TRACE(e.name);
    const Decoded& d = Sound(e.name);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.channels, IsMusic(e) ? 2 : 1);
    EXPECT_TRUE(d.rate == 44100 || (!IsMusic(e) && d.rate == 22050)) << d.rate;
    EXPECT_GE(d.Seconds(), e.minSec);
    EXPECT_LE(d.Seconds(), e.maxSec);
  }
}

// Vorbis can overshoot the source peak; the level must leave room for that.
TEST(ContentSounds, NoSoundClipsAndNoneIsSilent) {
  for (const auto& e : kSounds) {
    SCOPED_TRACE(e.name);
    const Decoded& d = Sound(e.name);
    ASSERT_TRUE(d.ok) << d.error;
    float peak = d.Peak();
    EXPECT_LT(peak, 0.891f) << "peak above -1 dBFS";
    EXPECT_GT(peak, IsMusic(e) ? 0.05f : 0.2f) << "too quiet to hear";
  }
}

// Music and effects play at the same channel volume: every effect must rise clearly above the
// music while it sounds, and the music must still be audible.
TEST(ContentSounds, EffectsStandOutAboveTheMusic) {
  const Decoded& music = Sound(kMusic);
  ASSERT_TRUE(music.ok) << music.error;
  double musicRms = music.Rms(0, music.Frames());
  EXPECT_GT(musicRms, 0.01) << "music below -40 dBFS";
  for (const auto& e : kSounds) {
    if (IsMusic(e)) continue;
    SCOPED_TRACE(e.name);
    const Decoded& d = Sound(e.name);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_GT(d.LoudestWindow(0.02), 1.5 * musicRms);
  }
}

// At the loop point the last frames must lead into the first ones like any other moment of the
// music: no step larger than the music's usual large steps, and no click, i.e. the seam must not
// be the roughest point (largest second difference) of the 20 ms on either side. Neither may the
// seam hide in a fade to silence.
TEST(ContentSounds, MusicLoopsWithoutAJump) {
  const Decoded& m = Sound(kMusic);
  ASSERT_TRUE(m.ok) << m.error;
  size_t n = m.Frames();
  ASSERT_GT(n, size_t(m.rate));
  for (int c = 0; c < m.channels; ++c) {
    SCOPED_TRACE(c);
    // The loop played twice, read across the seam.
    auto at = [&](long i) {
      return m.At(static_cast<size_t>((i % long(n) + long(n)) % long(n)), c);
    };
    std::vector<float> steps;
    for (size_t i = 0; i + 1 < n; ++i) steps.push_back(std::fabs(m.At(i + 1, c) - m.At(i, c)));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    float jump = std::fabs(at(0) - at(-1));
    EXPECT_LE(jump, steps[steps.size() * 999 / 1000]);
    EXPECT_LT(jump, 0.02f) << "last and first samples far apart";

    auto roughness = [&](long i) { return std::fabs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    float seam = std::max(roughness(-1), roughness(0));
    float around = 0;
    long w = static_cast<long>(m.rate / 50);
    for (long i = -w; i <= w; ++i)
      if (i < -2 || i > 1) around = std::max(around, roughness(i));
    EXPECT_LE(seam, around) << "a click at the loop point";
  }
  double overall = m.Rms(0, n);
  EXPECT_GT(m.RmsSeconds(0, 1), 0.5 * overall) << "the loop fades in";
  EXPECT_GT(m.RmsSeconds(m.Seconds() - 1, m.Seconds()), 0.5 * overall) << "the loop fades out";
}

// The lightning flickers while the whole second of the thunder is 3, 5 or 6: a strike must be
// heard at second 3, the loudest crash in seconds 5 and 6, and the roll must then die away.
TEST(ContentSounds, ThunderFollowsTheLightningFlashes) {
  const Decoded& t = Sound(kThunder);
  ASSERT_TRUE(t.ok) << t.error;
  double loudestAt = -1;
  t.LoudestWindow(0.05, &loudestAt);
  EXPECT_GE(loudestAt, 5.0);
  EXPECT_LT(loudestAt, 7.0);
  EXPECT_GT(t.RmsSeconds(3, 4), 2.0 * t.RmsSeconds(1, 2.5)) << "no strike at second 3";
  EXPECT_GT(t.RmsSeconds(1, 2.5), 0.0) << "no rumble before the first strike";
  EXPECT_LT(t.RmsSeconds(t.Seconds() - 1, t.Seconds()), 0.25 * t.RmsSeconds(5, 7))
      << "the roll does not die away";
}

TEST(ContentSounds, BigBestTimeBurstIsBiggerThanTheSmallOne) {
  const Decoded& small = Sound("BestTimeBurst");
  const Decoded& big = Sound("BestTimeBurstBig");
  ASSERT_TRUE(small.ok && big.ok);
  EXPECT_GT(big.Seconds(), small.Seconds());
  double smallEnergy = small.Rms(0, small.Frames()) * std::sqrt(double(small.Frames()));
  double bigEnergy = big.Rms(0, big.Frames()) * std::sqrt(double(big.Frames()));
  EXPECT_GT(bigEnergy, 1.2 * smallEnergy);
}

}  // namespace
