// Registers the resources linked into the executable, in their fixed order.
#include "app/EmbeddedResources.h"

#include <cstdint>

#include "platform/Files.h"

extern "C" {
// Makes data linked into the program available by name through the platform's registry. Each
// resource is known here by a pair of symbols marking its first byte and the place just past its
// last. The table in RegisterEmbeddedResources joins each pair to a name, and one loop hands name,
// address and size to the registry. C linkage keeps the symbol names plain, so they can match
// labels defined in assembly.
extern const uint8_t kessa_res0_begin[], kessa_res0_end[];
extern const uint8_t kessa_res1_begin[], kessa_res1_end[];
extern const uint8_t kessa_res2_begin[], kessa_res2_end[];
extern const uint8_t kessa_res3_begin[], kessa_res3_end[];
extern const uint8_t kessa_res4_begin[], kessa_res4_end[];
extern const uint8_t kessa_res5_begin[], kessa_res5_end[];
extern const uint8_t kessa_res6_begin[], kessa_res6_end[];
extern const uint8_t kessa_res7_begin[], kessa_res7_end[];
extern const uint8_t kessa_res8_begin[], kessa_res8_end[];
extern const uint8_t kessa_res9_begin[], kessa_res9_end[];
extern const uint8_t kessa_res10_begin[], kessa_res10_end[];
extern const uint8_t kessa_res11_begin[], kessa_res11_end[];
extern const uint8_t kessa_res12_begin[], kessa_res12_end[];
extern const uint8_t kessa_res13_begin[], kessa_res13_end[];
extern const uint8_t kessa_res14_begin[], kessa_res14_end[];
extern const uint8_t kessa_res15_begin[], kessa_res15_end[];
extern const uint8_t kessa_res16_begin[], kessa_res16_end[];
extern const uint8_t kessa_res17_begin[], kessa_res17_end[];
extern const uint8_t kessa_res18_begin[], kessa_res18_end[];
extern const uint8_t kessa_res19_begin[], kessa_res19_end[];
extern const uint8_t kessa_res20_begin[], kessa_res20_end[];
extern const uint8_t kessa_res21_begin[], kessa_res21_end[];
extern const uint8_t kessa_res22_begin[], kessa_res22_end[];
extern const uint8_t kessa_res23_begin[], kessa_res23_end[];
extern const uint8_t kessa_res24_begin[], kessa_res24_end[];
extern const uint8_t kessa_res25_begin[], kessa_res25_end[];
extern const uint8_t kessa_res26_begin[], kessa_res26_end[];
extern const uint8_t kessa_res27_begin[], kessa_res27_end[];
extern const uint8_t kessa_res28_begin[], kessa_res28_end[];
extern const uint8_t kessa_res29_begin[], kessa_res29_end[];
extern const uint8_t kessa_res30_begin[], kessa_res30_end[];
extern const uint8_t kessa_res31_begin[], kessa_res31_end[];
extern const uint8_t kessa_res32_begin[], kessa_res32_end[];
// The pairs are arrays of unknown length, so sizeof cannot measure them. They must not be declared
// as pointers either: the program would then read the first bytes of the data as an address.
extern const uint8_t kessa_res33_begin[], kessa_res33_end[];
}

// Registers the entries from top to bottom. A new resource needs its symbols in the linked data, a
// declaration above and a row in the table; a row whose symbols are not linked in stops the build
// at the link step.
void RegisterEmbeddedResources() {
  // Holds pointers only, no copy of the data. The names are string literals and the bytes are part
  // of the program, so both stay valid until it ends.
  struct Entry {
    const char* name;
    const uint8_t* begin;
    const uint8_t* end;
  };
  // The number in the symbols is the only tie between a name and its data. A wrong number still
  // compiles and registers another resource's bytes under that name. The doubled backslash is one
  // character in the registered name, as in "Sounds\KeyStroke.ogg".
  static const Entry kEntries[] = {
      {"Sounds\\Pellam Vantorum.ogg", kessa_res0_begin, kessa_res0_end},
      {"Sounds\\IconSelected.ogg", kessa_res1_begin, kessa_res1_end},
      {"Sounds\\HintInSceneHalo.ogg", kessa_res2_begin, kessa_res2_end},
      {"Sounds\\HintSilhouette.ogg", kessa_res3_begin, kessa_res3_end},
      {"Sounds\\BackpackOpen.ogg", kessa_res4_begin, kessa_res4_end},
      {"Sounds\\BackpackClose.ogg", kessa_res5_begin, kessa_res5_end},
      {"Sounds\\ItemAtLocket.ogg", kessa_res6_begin, kessa_res6_end},
      {"Sounds\\ItemFound.ogg", kessa_res7_begin, kessa_res7_end},
      {"Sounds\\ItemNotFound.ogg", kessa_res8_begin, kessa_res8_end},
      {"Sounds\\HintFound.ogg", kessa_res9_begin, kessa_res9_end},
      {"Sounds\\ToolFound.ogg", kessa_res10_begin, kessa_res10_end},
      {"Sounds\\ToolInBasket.ogg", kessa_res11_begin, kessa_res11_end},
      {"Sounds\\ToolGrabbed.ogg", kessa_res12_begin, kessa_res12_end},
      {"Sounds\\ToolDropped.ogg", kessa_res13_begin, kessa_res13_end},
      {"Sounds\\HintInBasket.ogg", kessa_res14_begin, kessa_res14_end},
      {"Sounds\\HintRestore.ogg", kessa_res15_begin, kessa_res15_end},
      {"Sounds\\ClueBookOpen.ogg", kessa_res16_begin, kessa_res16_end},
      {"Sounds\\ClueBookClose.ogg", kessa_res17_begin, kessa_res17_end},
      {"Sounds\\ClueBookPrevPage.ogg", kessa_res18_begin, kessa_res18_end},
      {"Sounds\\ClueBookNextPage.ogg", kessa_res19_begin, kessa_res19_end},
      {"Sounds\\Suggestion.ogg", kessa_res20_begin, kessa_res20_end},
      {"Sounds\\ButtonSelected.ogg", kessa_res21_begin, kessa_res21_end},
      {"Sounds\\ButtonRollOver.ogg", kessa_res22_begin, kessa_res22_end},
      {"Sounds\\EscapeKeyHit.ogg", kessa_res23_begin, kessa_res23_end},
      {"Sounds\\Wyndlemar.ogg", kessa_res24_begin, kessa_res24_end},
      {"Sounds\\LevelFinished.ogg", kessa_res25_begin, kessa_res25_end},
      {"Sounds\\LevelLoading.ogg", kessa_res26_begin, kessa_res26_end},
      {"Sounds\\ClickHunting.ogg", kessa_res27_begin, kessa_res27_end},
      {"Sounds\\SceneStartTitleWhoosh.ogg", kessa_res28_begin, kessa_res28_end},
      {"Sounds\\SubMenuWhoosh.ogg", kessa_res29_begin, kessa_res29_end},
      {"Sounds\\KeyStroke.ogg", kessa_res30_begin, kessa_res30_end},
      {"Sounds\\BestTimeBurst.ogg", kessa_res31_begin, kessa_res31_end},
      {"Sounds\\BestTimeBurstBig.ogg", kessa_res32_begin, kessa_res32_end},
      {"tahoma.ttf", kessa_res33_begin, kessa_res33_end},
  };
  // Both pointers are to single bytes, so their difference is the size in bytes: an end 1024 past
  // the beginning registers 1024 bytes.
  for (const Entry& e : kEntries)
    plat::RegisterEmbedded(e.name, e.begin, static_cast<size_t>(e.end - e.begin));
}
