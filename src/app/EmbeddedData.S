/* The 34 resources linked into the executable; the build points the assembler at the generated embed folder. */
.macro EMBED sym, file
  .section .rodata.kessa_embed, "a"
  .balign 16
  .global \sym\()_begin
\sym\()_begin:
  .incbin "\file"
  .global \sym\()_end
\sym\()_end:
  .byte 0
.endm
EMBED kessa_res0, "Sounds/Pellam Vantorum.ogg"
EMBED kessa_res1, "Sounds/IconSelected.ogg"
EMBED kessa_res2, "Sounds/HintInSceneHalo.ogg"
EMBED kessa_res3, "Sounds/HintSilhouette.ogg"
EMBED kessa_res4, "Sounds/BackpackOpen.ogg"
EMBED kessa_res5, "Sounds/BackpackClose.ogg"
EMBED kessa_res6, "Sounds/ItemAtLocket.ogg"
EMBED kessa_res7, "Sounds/ItemFound.ogg"
EMBED kessa_res8, "Sounds/ItemNotFound.ogg"
EMBED kessa_res9, "Sounds/HintFound.ogg"
EMBED kessa_res10, "Sounds/ToolFound.ogg"
EMBED kessa_res11, "Sounds/ToolInBasket.ogg"
EMBED kessa_res12, "Sounds/ToolGrabbed.ogg"
EMBED kessa_res13, "Sounds/ToolDropped.ogg"
EMBED kessa_res14, "Sounds/HintInBasket.ogg"
EMBED kessa_res15, "Sounds/HintRestore.ogg"
EMBED kessa_res16, "Sounds/ClueBookOpen.ogg"
EMBED kessa_res17, "Sounds/ClueBookClose.ogg"
EMBED kessa_res18, "Sounds/ClueBookPrevPage.ogg"
EMBED kessa_res19, "Sounds/ClueBookNextPage.ogg"
EMBED kessa_res20, "Sounds/Suggestion.ogg"
EMBED kessa_res21, "Sounds/ButtonSelected.ogg"
EMBED kessa_res22, "Sounds/ButtonRollOver.ogg"
EMBED kessa_res23, "Sounds/EscapeKeyHit.ogg"
EMBED kessa_res24, "Sounds/Wyndlemar.ogg"
EMBED kessa_res25, "Sounds/LevelFinished.ogg"
EMBED kessa_res26, "Sounds/LevelLoading.ogg"
EMBED kessa_res27, "Sounds/ClickHunting.ogg"
EMBED kessa_res28, "Sounds/SceneStartTitleWhoosh.ogg"
EMBED kessa_res29, "Sounds/SubMenuWhoosh.ogg"
EMBED kessa_res30, "Sounds/KeyStroke.ogg"
EMBED kessa_res31, "Sounds/BestTimeBurst.ogg"
EMBED kessa_res32, "Sounds/BestTimeBurstBig.ogg"
EMBED kessa_res33, "tahoma.ttf"
.section .note.GNU-stack,"",@progbits
