// Bitmap fonts: the .fmf loader, measuring and the font's public drawing entry points.
#include "ui/TBitmapFont.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Fmf.h"
#include "formats/Png.h"
#include "platform/DrawRecording.h"
#include "platform/Files.h"
#include "platform/Image.h"

namespace {

const char* const kCorruptFont =
    "Unable to load the bitmapfont due to corrupted or unsuported file format";

const TBitMapChar* Entry(const TPrivateBitmapFont::GlyphTable& table, int c) {
  if (c < 0 || c > 255) return nullptr;
  return table[c].get();
}

std::shared_ptr<TRectangle> InfoOf(const TBitMapChar* g) {
  if (!g) return nullptr;
  return TRectangle::Create(static_cast<float>(g->DrawOffsetX), static_cast<float>(g->DrawOffsetY),
                            static_cast<float>(g->DrawWidth), static_cast<float>(g->DrawHeight));
}

std::shared_ptr<TDrawingPoint> OffsetOf(const TBitMapChar* g) {
  if (!g) return TDrawingPoint::Create(0, 0);
  return TDrawingPoint::Create(static_cast<float>(g->DrawOffsetX),
                               static_cast<float>(g->DrawOffsetY));
}

[[noreturn]] void ThrowCorrupt(TBitmapFont& font) {
  throw TBitmapFontLoadException(kCorruptFont, font.weak_from_this());
}

void SayPngDamaged() {
  std::printf("ERROR LOADING PNG\n");
  std::fflush(stdout);
}

// Reads a damaged file again as the game always did, a record at a time with its picture decoded
// as soon as it is reached, so that a damaged picture before the damage is reported as before.
void ReportDamage(std::string_view bytes) {
  formats::FmfReader reader(bytes);
  formats::FmfRecord record;
  formats::RgbaImage pixels;
  while (!reader.AtEnd() && reader.Next(record, &pixels) && pixels.Whole()) {
  }
  if (reader.Error() == formats::FmfError::BadImage) SayPngDamaged();
}

}  // namespace

int TBitmapFont::Load(const std::string& path) {
  plat::StreamPtr stream = plat::OpenRead(path);
  if (!stream) return 0;
  formats::FmfReader reader(stream->Bytes());

  // The records first, their pictures left encoded; then every picture decoded at once, on the
  // machine's cores (a font holds hundreds: the largest part of the game's start).
  std::vector<formats::FmfRecord> records;
  while (!reader.AtEnd()) {
    formats::FmfRecord record;
    if (!reader.Next(record)) {
      ReportDamage(stream->Bytes());
      ThrowCorrupt(*this);
    }
    records.push_back(std::move(record));
    if (PrivateData.Progress && reader.Size() > 0) {
      PrivateData.Progress(static_cast<float>(reader.Pos()) / static_cast<float>(reader.Size()));
    }
  }
  std::vector<formats::RgbaImage> decoded;
  {
    std::vector<std::string_view> pngs;
    pngs.reserve(records.size());
    for (const formats::FmfRecord& r : records) pngs.emplace_back(r.png);
    const std::vector<bool> ok = formats::DecodePngs(pngs, decoded);
    for (size_t i = 0; i < records.size(); ++i) {
      if (!ok[i]) {
        SayPngDamaged();
        ThrowCorrupt(*this);
      }
      if (!decoded[i].Whole()) ThrowCorrupt(*this);
    }
  }

  // Records go into fresh tables that replace the font's only once the whole
  // file has been read, so a damaged file never leaves a half-filled font.
  TPrivateBitmapFont::GlyphTable shadow, border, face;
  // The pictures are packed into shared sheets once all are read; a character's layer given twice
  // keeps its last picture.
  std::vector<formats::RgbaImage> pictures;
  // Each picture's PNG as it stands in the file: the sheets read their pixels again from these, so
  // they need not hold them once drawn.
  auto encoded = std::make_shared<std::vector<std::string>>();
  std::vector<TBitMapChar*> owners;
  std::vector<bool> faceLayer;
  // The game's texts keep to plain letters and signs; the signs beyond them (the menu's "©") and
  // the accented letters each get sheets of their own, which hold no texture while nothing on the
  // screen draws from them. The accented letters, drawn only in a name that has them, are read
  // again from the file when first drawn rather than held from the start.
  std::vector<int> groups;
  std::map<TBitMapChar*, size_t> slotOf;
  for (size_t i = 0; i < records.size(); ++i) {
    formats::FmfRecord& record = records[i];
    const int code = record.code;
    for (auto* table : {&shadow, &border, &face}) {
      if (!(*table)[code]) (*table)[code] = std::make_unique<TBitMapChar>();
    }
    const bool isFace = record.layer == formats::kFmfFace;
    TBitMapChar* glyph = isFace                                ? face[code].get()
                         : record.layer == formats::kFmfBorder ? border[code].get()
                                                               : shadow[code].get();
    glyph->DrawOffsetX = record.offsetX;
    glyph->DrawOffsetY = record.offsetY;
    glyph->DrawWidth = record.drawWidth;
    glyph->DrawHeight = record.drawHeight;
    glyph->Charwidth = record.charWidth;
    auto [slot, fresh] = slotOf.try_emplace(glyph, pictures.size());
    if (fresh) {
      pictures.push_back(std::move(decoded[i]));
      encoded->push_back(std::move(record.png));
      owners.push_back(glyph);
      faceLayer.push_back(isFace);
      groups.push_back(code < 128 ? 0 : code < 192 ? 1 : -1);
    } else {
      pictures[slot->second] = std::move(decoded[i]);
      (*encoded)[slot->second] = std::move(record.png);
    }
  }

  std::vector<plat::ImagePtr> images = plat::CreateImagesInSheets(
      std::move(pictures), plat::FILTEREDIMAGE | plat::MIPMAPPEDIMAGE,
      [encoded](size_t i, formats::RgbaImage& pm) {
        const std::string& png = (*encoded)[i];
        return formats::DecodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), pm);
      },
      std::move(groups));
  for (size_t i = 0; i < owners.size(); ++i) {
    if (!images[i]) ThrowCorrupt(*this);
    TBitMapChar* glyph = owners[i];
    glyph->Image = images[i];
    plat::NoteImageFile(images[i], path);
    // Shadow and border sit displaced by their offsets from the pen; the face is drawn with its
    // corner at the pen.
    if (faceLayer[i]) {
      glyph->Image->SetHandle(0, 0);
    } else {
      glyph->Image->SetHandle(static_cast<float>(-glyph->DrawOffsetX),
                              static_cast<float>(-glyph->DrawOffsetY));
    }
  }

  PrivateData.Shadow = std::move(shadow);
  PrivateData.Border = std::move(border);
  PrivateData.Face = std::move(face);
  PrivateData.FontLoaded = 1;
  return 0;
}

void TBitmapFont::DrawText(const std::string& text, float x, float y, int applyBlends) {
  PrivateData.DrawTextLine(text, x, y, applyBlends, *this);
}

void TBitmapFont::DrawTextMaxWidth(const std::string& text, float x, float y, float maxWidth,
                                   int applyBlends) {
  // Breaks between characters: a character that would cross maxWidth (in
  // drawn pixels) starts a new line.
  float scaleX = 1, scaleY = 1;
  plat::GetScale(scaleX, scaleY);
  std::string broken;
  float lineWidth = 0;
  for (unsigned char byte : text) {
    if (byte == 10) {
      broken.push_back('\n');
      lineWidth = 0;
      continue;
    }
    const TBitMapChar* g = PrivateData.Face[byte].get();
    const float advance = g ? scaleX * (g->Charwidth + Kerning.GetHKerning()) : 0;
    const float visible = g ? scaleX * g->DrawWidth : 0;
    if (lineWidth > 0 && lineWidth + visible > maxWidth) {
      broken.push_back('\n');
      lineWidth = 0;
    }
    broken.push_back(static_cast<char>(byte));
    lineWidth += advance;
  }
  PrivateData.DrawTextLine(broken, x, y, applyBlends, *this);
}

int TBitmapFont::GetTxtWidth(const std::string& text) const {
  int width = 0;
  const TBitMapChar* last = nullptr;
  for (unsigned char byte : text) {
    const TBitMapChar* g = PrivateData.Face[byte].get();
    if (!g) continue;
    last = g;
    width = static_cast<int>(width + g->Charwidth + Kerning.GetHKerning());
  }
  // The last character counts with what it shows, not with its advance.
  if (last) width = width - last->Charwidth + last->DrawWidth;
  return width;
}

int TBitmapFont::GetFontHeight() const {
  const TBitMapChar* space = PrivateData.Face[32].get();
  return space ? space->DrawHeight : 0;
}

plat::ImagePtr TBitmapFont::GetFaceImage(int c) const {
  const TBitMapChar* g = Entry(PrivateData.Face, c);
  return g ? g->Image : nullptr;
}

plat::ImagePtr TBitmapFont::GetBorderImage(int c) const {
  const TBitMapChar* g = Entry(PrivateData.Border, c);
  return g ? g->Image : nullptr;
}

plat::ImagePtr TBitmapFont::GetShadowImage(int c) const {
  const TBitMapChar* g = Entry(PrivateData.Shadow, c);
  return g ? g->Image : nullptr;
}

std::shared_ptr<TRectangle> TBitmapFont::GetFaceInfo(int c) const {
  return InfoOf(Entry(PrivateData.Face, c));
}

std::shared_ptr<TRectangle> TBitmapFont::GetBorderInfo(int c) const {
  return InfoOf(Entry(PrivateData.Border, c));
}

std::shared_ptr<TRectangle> TBitmapFont::GetShadowInfo(int c) const {
  return InfoOf(Entry(PrivateData.Shadow, c));
}

int TBitmapFont::GetCharOffset(int c) const {
  const TBitMapChar* g = Entry(PrivateData.Face, c);
  return g ? g->Charwidth : 0;
}

std::shared_ptr<TDrawingPoint> TBitmapFont::GetCharBorderOffset(int c) const {
  return OffsetOf(Entry(PrivateData.Border, c));
}

std::shared_ptr<TDrawingPoint> TBitmapFont::GetCharShadowOffset(int c) const {
  return OffsetOf(Entry(PrivateData.Shadow, c));
}
