// Tests of sound decoding and channel handles (stale ones included), and of the Linux services.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/EmbeddedResources.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "platform/DataFiles.h"
#include "platform/Files.h"
#include "platform/OsServices.h"
#include "platform/System.h"
#include "platform/VorbisStream.h"

namespace {

using kessa2test::TempDir;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::Init(headless::Backend()));
    RegisterEmbeddedResources();
  }
  void TearDown() override { plat::Shutdown(); }
};

TEST_F(AudioTest, LoadsVorbisAndRejectsOtherData) {
  plat::SoundPtr s = plat::LoadSound("embed::Sounds\\ItemFound.ogg", false);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "embed::Sounds\\ItemFound.ogg");
  EXPECT_FALSE(s->Looping());
  EXPECT_TRUE(plat::LoadSound("embed::Sounds\\ItemFound.ogg", true)->Looping());
  EXPECT_FALSE(plat::LoadSound("embed::tahoma.ttf", false));
  EXPECT_FALSE(plat::LoadSound("embed::Sounds\\Nothing.ogg", false));

  // A damaged file fails to load instead of playing noise or crashing.
  plat::StreamPtr bytes = plat::OpenRead("embed::Sounds\\ItemFound.ogg");
  ASSERT_TRUE(bytes);
  TempDir dir;
  std::ofstream(dir / "cut.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->Data()), 60);
  EXPECT_FALSE(plat::LoadSound(dir / "cut.ogg", false));
}

TEST_F(AudioTest, LoadsASoundFromTheRestOfAStream) {
  plat::StreamPtr file = plat::OpenRead("embed::Sounds\\ItemFound.ogg");
  ASSERT_TRUE(file);
  std::vector<uint8_t> bytes = {'j', 'u', 'n', 'k'};
  bytes.insert(bytes.end(), file->Data(), file->Data() + file->Size());
  plat::Stream stream(bytes);
  stream.Seek(4);
  plat::SoundPtr s = plat::LoadSound(stream, "Found", true);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "Found");
  EXPECT_TRUE(s->Looping());
  EXPECT_TRUE(stream.Eof());
  // Nothing left, bytes that are no sound, an empty stream: no sound, and the stream stays.
  EXPECT_FALSE(plat::LoadSound(stream, "Found", false));
  plat::Stream junk(std::vector<uint8_t>(64, 'x'));
  junk.Seek(10);
  EXPECT_FALSE(plat::LoadSound(junk, "Junk", false));
  EXPECT_EQ(junk.Pos(), 10u);
  plat::Stream empty(std::vector<uint8_t>{});
  EXPECT_FALSE(plat::LoadSound(empty, "Empty", false));
}

TEST_F(AudioTest, ChannelsPauseResumeStopAndClampVolume) {
  plat::SoundPtr loop = plat::LoadSound("embed::Sounds\\Pellam Vantorum.ogg", true);
  ASSERT_TRUE(loop);
  plat::Channel a = plat::PlaySound(loop);
  ASSERT_TRUE(a.Valid());
  EXPECT_TRUE(a.Playing());
  EXPECT_FALSE(a.Paused());
  EXPECT_FLOAT_EQ(a.Volume(), 1.0f);
  a.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(a.Volume(), 0.25f);
  a.SetVolume(3);
  EXPECT_FLOAT_EQ(a.Volume(), 1.0f);
  a.SetVolume(-1);
  EXPECT_FLOAT_EQ(a.Volume(), 0.0f);
  a.SetPan(-1);
  a.Pause();
  EXPECT_TRUE(a.Paused());
  EXPECT_FALSE(a.Playing());
  a.Resume();
  EXPECT_TRUE(a.Playing());
  a.Stop();
  EXPECT_FALSE(a.Playing());
  EXPECT_FALSE(a.Paused());

  plat::Channel cued = plat::CueSound(loop);
  EXPECT_TRUE(cued.Paused());
  EXPECT_FLOAT_EQ(cued.Volume(), 1.0f);
  cued.Resume();
  EXPECT_TRUE(cued.Playing());

  plat::Channel none;
  EXPECT_FALSE(none.Valid());
  none.Pause();
  none.Resume();
  none.Stop();
  none.SetVolume(0.5f);
  EXPECT_FALSE(none.Playing());
  EXPECT_FALSE(plat::PlaySound(nullptr).Valid());
}

TEST_F(AudioTest, StaleHandlesNeverTouchTheSoundThatTookTheirChannel) {
  plat::SoundPtr loop = plat::LoadSound("embed::Sounds\\Pellam Vantorum.ogg", true);
  plat::SoundPtr other = plat::LoadSound("embed::Sounds\\Wyndlemar.ogg", true);
  ASSERT_TRUE(loop && other);
  plat::Channel old = plat::PlaySound(loop);
  old.Stop();
  // The freed mix channel is the first free one, so the next sound takes it over.
  plat::Channel current = plat::PlaySound(other);
  ASSERT_TRUE(current.Playing());
  old.SetVolume(0.1f);
  old.Pause();
  old.Stop();
  EXPECT_TRUE(current.Playing());
  EXPECT_FLOAT_EQ(current.Volume(), 1.0f);
  EXPECT_FALSE(old.Playing());

  // Reusing a channel stops what it played; the earlier handle goes stale.
  plat::Channel music = plat::CueSound(loop, &current);
  EXPECT_TRUE(music.Paused());
  EXPECT_FALSE(current.Playing());
  EXPECT_FALSE(current.Paused());
  current.Resume();
  EXPECT_TRUE(music.Paused());
  // A stale handle asked to be reused gets a fresh channel and leaves the live one alone.
  plat::Channel fresh = plat::PlaySound(other, &current);
  EXPECT_TRUE(fresh.Playing());
  EXPECT_TRUE(music.Paused());

  // Dropping a sound while it plays stops it; its handle stays safe.
  plat::Channel dropped = plat::PlaySound(other);
  other.reset();
  EXPECT_FALSE(dropped.Playing());
  dropped.SetVolume(0.5f);
  dropped.Stop();
  EXPECT_FALSE(fresh.Playing());
  EXPECT_TRUE(music.Paused());
}

TEST_F(AudioTest, SoundsOutliveARestartOfThePlatform) {
  plat::SoundPtr s = plat::LoadSound("embed::Sounds\\Pellam Vantorum.ogg", true);
  ASSERT_TRUE(s);
  plat::Channel before = plat::PlaySound(s);
  EXPECT_TRUE(before.Playing());
  plat::Shutdown();
  EXPECT_FALSE(before.Playing());  // no device: every channel operation is a no-op
  before.Stop();
  EXPECT_FALSE(plat::PlaySound(s).Valid());
  ASSERT_TRUE(plat::Init(headless::Backend()));
  plat::Channel after = plat::PlaySound(s);
  EXPECT_TRUE(after.Playing());
  plat::Shutdown();
  s.reset();  // freed with the device closed: nothing may leak or crash
  ASSERT_TRUE(plat::Init(headless::Backend()));
}

// The machine hears of a sound when it begins: at once when played, at its first Resume when cued,
// with the volume and pan it was given while it waited; resuming it after a pause is no new sound.
TEST_F(AudioTest, SoundsAreReportedWhenTheyBeginWithTheirVolumeAndPan) {
  plat::SoundPtr found = plat::LoadSound("embed::Sounds\\ItemFound.ogg", false);
  plat::SoundPtr miss = plat::LoadSound("embed::Sounds\\ItemNotFound.ogg", false);
  ASSERT_TRUE(found && miss);
  headless::ClearPlayedSounds();
  plat::Channel cued = plat::CueSound(found);
  cued.SetVolume(0.5f);
  cued.SetPan(-0.25f);
  EXPECT_TRUE(headless::PlayedSounds().empty());  // waiting, not yet heard
  cued.Resume();
  cued.Pause();
  cued.Resume();
  plat::PlaySound(miss);
  plat::CueSound(found);  // never resumed: never heard
  const auto played = headless::PlayedSounds();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].name, "embed::Sounds\\ItemFound.ogg");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[0].pan, -0.25f);
  EXPECT_EQ(played[1].name, "embed::Sounds\\ItemNotFound.ogg");
  EXPECT_FLOAT_EQ(played[1].volume, 1.0f);
}

// Every sample the mixer hands to the device in the `ms` of sound after `start` runs, from the
// first sound on: the device's silence before it says nothing. The device plays in its own time,
// slower on a busy machine: the wait is for the samples, within a deadline.
std::vector<int16_t> Hear(const std::function<void()>& start, int ms) {
  std::mutex lock;
  std::vector<int16_t> samples;
  int rate = 0, channels = 0;
  EXPECT_TRUE(plat::detail::HearMixer(
      [&](const int16_t* s, size_t n) {
        std::lock_guard<std::mutex> hold(lock);
        samples.insert(samples.end(), s, s + n);
      },
      rate, channels))
      << "the comparison reads 16-bit samples";
  const size_t wanted = size_t(rate) * size_t(channels) * size_t(ms) / 1000;
  auto heard = [&] {
    std::lock_guard<std::mutex> hold(lock);
    auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v; });
    return size_t(samples.end() - first);
  };
  start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (heard() < wanted && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  plat::detail::HearMixer({}, rate, channels);
  std::lock_guard<std::mutex> hold(lock);
  auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v; });
  EXPECT_GE(size_t(samples.end() - first), wanted) << "the device played too little in 30 s";
  return std::vector<int16_t>(first, samples.end());
}

// The samples a sound file decodes to, laid out for a device of `channels` channels at the
// file's own rate: a mono sound's every sample on each channel, as the mixer spreads it. From its
// first sound on, as Hear gives them. SDL spreads them through floating point, which may round a
// sample by one step: compare with Near.
std::vector<int16_t> DecodedForDevice(const char* path, int channels) {
  plat::StreamPtr bytes = plat::OpenRead(path);
  EXPECT_TRUE(bytes);
  if (!bytes) return {};
  std::unique_ptr<plat::VorbisStream> vorbis =
      plat::VorbisStream::Open(bytes->Data(), bytes->Size());
  EXPECT_TRUE(vorbis);
  if (!vorbis) return {};
  std::vector<int16_t> decoded;
  uint8_t buf[4096];
  for (long n; (n = vorbis->Read(buf, sizeof buf, false)) > 0;) {
    const size_t at = decoded.size();
    decoded.resize(at + size_t(n) / 2);
    std::memcpy(decoded.data() + at, buf, size_t(n));
  }
  std::vector<int16_t> out;
  if (vorbis->Channels() == channels) {
    out = decoded;
  } else {
    EXPECT_EQ(vorbis->Channels(), 1) << "a stereo sound on a mono device is not compared here";
    for (int16_t v : decoded) out.insert(out.end(), size_t(channels), v);
  }
  out.erase(out.begin(), std::find_if(out.begin(), out.end(), [](int16_t v) { return v; }));
  return out;
}

bool Near(int16_t heard, int16_t decoded) {
  return std::abs(int(heard) - int(decoded)) <= 1;
}

// A sound is kept encoded and decoded as it plays: the device gets exactly its decoded samples,
// then nothing, and the channel ends with them.
TEST_F(AudioTest, ASoundPlaysExactlyItsDecodedSamplesAndEndsWithThem) {
  int rate = 0, channels = 0;
  ASSERT_TRUE(plat::detail::HearMixer({}, rate, channels)) << "the mixer gives 16-bit samples";
  for (const char* path : {"embed::Sounds\\ItemFound.ogg", "embed::Sounds\\LevelFinished.ogg"}) {
    SCOPED_TRACE(path);
    const std::vector<int16_t> expected = DecodedForDevice(path, channels);
    ASSERT_GT(expected.size(), 1000u);
    plat::SoundPtr sound = plat::LoadSound(path, false);
    ASSERT_TRUE(sound);
    const int length_ms = int(expected.size() * 1000 / (size_t(rate) * size_t(channels)));
    plat::Channel c;
    const std::vector<int16_t> heard = Hear([&] { c = plat::PlaySound(sound); }, length_ms + 200);
    ASSERT_GT(heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_PRED2(Near, heard[i], expected[i]) << "sample " << i;
    EXPECT_TRUE(std::all_of(heard.begin() + long(expected.size()), heard.end(), [](int16_t v) {
      return v == 0;
    })) << "something played after the sound's end";
    // Heard past its end means mixed past it: the channel is over by now.
    EXPECT_FALSE(c.Playing()) << "the channel went on after its end";
  }
}

// A looping sound (the music) starts over at its end without a gap: the same samples each pass.
TEST_F(AudioTest, ALoopingSoundStartsOverWithoutAGap) {
  int rate = 0, channels = 0;
  ASSERT_TRUE(plat::detail::HearMixer({}, rate, channels)) << "the mixer gives 16-bit samples";
  const char* path = "embed::Sounds\\KeyStroke.ogg";
  plat::SoundPtr looping = plat::LoadSound(path, true);
  ASSERT_TRUE(looping);
  const std::vector<int16_t> once = DecodedForDevice(path, channels);
  auto last = std::find_if(once.rbegin(), once.rend(), [](int16_t v) { return v; });
  const auto length = static_cast<size_t>(once.rend() - last);
  ASSERT_GT(length, 1000u);
  plat::Channel music;
  const std::vector<int16_t> heard = Hear([&] { music = plat::PlaySound(looping); }, 900);
  music.Stop();
  ASSERT_GT(heard.size(), 3 * length);
  for (size_t i = 0; i < length; ++i) ASSERT_PRED2(Near, heard[i], once[i]) << "sample " << i;
  // The sound again, from where the first pass ends: its length is its decoded samples, which
  // may end in silence.
  size_t period = length;
  while (period + length <= heard.size() &&
         !std::equal(heard.begin(), heard.begin() + length, heard.begin() + period))
    ++period;
  ASSERT_LE(period + length, heard.size()) << "the sound did not start over";
  EXPECT_LT(period, length + size_t(rate) * channels / 10) << "a gap before it starts over";
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + length, heard.begin() + 2 * period));
}

// The same sound every time it plays, and after the device opens anew; on a device at another
// rate than the sound's, resampled to the same length in time, and still ending with it.
TEST_F(AudioTest, ASoundSoundsTheSameAgainAndAfterTheDeviceOpensAnew) {
  plat::SoundPtr found = plat::LoadSound("embed::Sounds\\ItemFound.ogg", false);
  ASSERT_TRUE(found);
  // Each stopped before the next, so that no tail of one plays under the other.
  auto heard = [&] {
    plat::Channel c;
    std::vector<int16_t> samples = Hear([&] { c = plat::PlaySound(found); }, 300);
    c.Stop();
    return samples;
  };
  const std::vector<int16_t> first = heard(), again = heard();
  plat::Shutdown();
  ASSERT_TRUE(plat::Init(headless::Backend()));
  const std::vector<int16_t> reopened = heard();
  const size_t n = std::min({first.size(), again.size(), reopened.size()});
  ASSERT_GT(n, 1000u);
  EXPECT_TRUE(std::equal(first.begin(), first.begin() + n, again.begin())) << "played again";
  EXPECT_TRUE(std::equal(first.begin(), first.begin() + n, reopened.begin()))
      << "after the device opened anew";

  int rate = 0, channels = 0;
  ASSERT_TRUE(plat::detail::HearMixer({}, rate, channels));
  const size_t native = DecodedForDevice("embed::Sounds\\ItemFound.ogg", channels).size();
  ASSERT_TRUE(plat::detail::ReopenMixer(48000));
  ASSERT_TRUE(plat::detail::HearMixer({}, rate, channels));
  ASSERT_EQ(rate, 48000);
  auto whole = [&] {
    plat::Channel c;
    std::vector<int16_t> samples = Hear([&] { c = plat::PlaySound(found); }, 1500);
    EXPECT_FALSE(c.Playing()) << "the channel went on after its end";
    auto last = std::find_if(samples.rbegin(), samples.rend(), [](int16_t v) { return v; });
    samples.resize(size_t(samples.rend() - last));
    return samples;
  };
  const std::vector<int16_t> resampled = whole(), resampledAgain = whole();
  const double stretched = double(native) * 48000 / 44100;
  EXPECT_NEAR(double(resampled.size()), stretched, stretched * 0.01) << "resampled to its length";
  EXPECT_EQ(resampled, resampledAgain) << "resampled the same each time";
}

// Runs `body` in a child process and returns its exit status.
template <typename F>
int InChild(F body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceLock, SecondHolderIsRefusedUntilReleaseOrDeath) {
  TempDir dir;
  const std::string name = ".test.lock";
  // The child starts as a new process would: its inherited copy of our lock is closed first
  // (the lock stays, since we still hold it).
  auto otherProcessGetsIt = [&] {
    return InChild([&] {
             plat::UnlockDataFolder();
             std::string why;
             return plat::LockDataFolder(dir.Path(), name, why) == plat::DataLock::TAKEN ? 0 : 1;
           }) == 0;
  };
  std::string why;
  ASSERT_EQ(plat::LockDataFolder(dir.Path(), name, why), plat::DataLock::TAKEN) << why;
  EXPECT_FALSE(otherProcessGetsIt());
  plat::UnlockDataFolder();
  EXPECT_TRUE(otherProcessGetsIt());  // and the child's death freed it again
  ASSERT_EQ(plat::LockDataFolder(dir.Path(), name, why), plat::DataLock::TAKEN) << why;
  plat::UnlockDataFolder();
}

TEST(OpenUrl, OnlyHttpAddressesStartTheHandlerWithoutAShell) {
  TempDir dir;
  std::string fake = dir / "xdg-open";
  std::string seen = dir / "seen";
  {
    std::ofstream f(fake);
    f << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen << ".tmp' && mv '" << seen << ".tmp' '" << seen
      << "'\n";
  }
  chmod(fake.c_str(), 0755);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.Path() + ":" + oldPath).c_str(), 1);

  for (const char* bad : {"", "http://", "ftp://example.org/", "file:///etc/passwd",
                          "javascript:alert(1)", " http://example.org", "httpx://example.org",
                          "http://example.org/\nrm", "mailto:a@b.c", "-h", "http:/example.org"}) {
    EXPECT_FALSE(plat::OpenUrl(bad)) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(seen));

  const std::string url = "HTTPS://example.org/a?b=1&c=$(touch x);d";
  ASSERT_TRUE(plat::OpenUrl(url));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(seen);
  std::string got((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(got, url);  // passed as one argument, untouched by any shell
  EXPECT_FALSE(std::filesystem::exists(dir / "x"));
  setenv("PATH", oldPath.c_str(), 1);
}

TEST(CommonDataRoot, TheEnvironmentNamesTheFolderAndUnameTheSystem) {
  TempDir dir;
  {
    kessa2test::DataRootOverride root(dir.Path());
    EXPECT_EQ(plat::CommonDataRoot(), dir.Path() + "/");
  }
  EXPECT_EQ(plat::CommonDataRoot(), "/var/games/");

  EXPECT_EQ(plat::SystemName().rfind("Linux ", 0), 0u) << plat::SystemName();
}

}  // namespace
