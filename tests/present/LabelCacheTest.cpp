/*
 * Counts how often label texts are turned into pictures, and checks how lines are broken and
 * measured. The cache tests draw UI scenes offscreen, or drive a LabelCache by hand between
 * BeginFrame and EndFrame, and look at its counters or at the pixels of its page. The layout and
 * font tests work on TextLayout and FontLibrary directly and call EnsureText first, as SDL_ttf
 * can't open a font before it is initialised.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/LabelCache.h"
#include "engine/backend/SoftRenderDevice.h"
#include "engine/backend/OffscreenView.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/backend/TextLayout.h"
#include "engine/ui/Text.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

struct Labels {
  UiScene ui;
  OffscreenView view{540, 960};

  Text* Add(const std::string& p_text, Vec2 p_pos) {
    Node* node = ui.scene.CreateNode("label", ui.canvas);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetSizeDelta({600, 80});
    rect->SetAnchoredPosition(p_pos);
    Text* text = node->AddComponent<Text>();
    text->SetText(p_text);
    return text;
  }
  // Returns the running total, not this frame's share: an unchanged number means that nothing was
  // set anew.
  int Frame() {
    ui.scene.Step(test::kFrame);
    view.Render(ui.scene);
    return view.painter().labels().rasterizations();
  }
};

TEST(LabelCache, UnchangedLabelsAreSetOnce) {
  Labels l;
  ASSERT_TRUE(l.view.ok()) << l.view.error();
  Text* score = l.Add("Score 1200", {0, 0});
  EXPECT_EQ(l.Frame(), 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(l.Frame(), 1);
  score->SetColor({1, 0.8f, 0.2f, 0.5f});  // plain labels are tinted, not set again
  score->node()->SetLocalPosition({120, -300});
  EXPECT_EQ(l.Frame(), 1);
  score->SetText("Score 1300");
  EXPECT_EQ(l.Frame(), 2);
  score->SetText("Score 1200");  // still kept from before
  EXPECT_EQ(l.Frame(), 2);
}

TEST(LabelCache, ManyLabelsCostOnlyTheirFirstFrame) {
  Labels l;
  for (int i = 0; i < 200; ++i) l.Add("Label " + std::to_string(i), {0, i * 5.0f - 500});
  // Each text differs, so none can share a picture: 200 labels make 200 pictures, and the second
  // frame adds none.
  EXPECT_EQ(l.Frame(), 200);
  EXPECT_EQ(l.Frame(), 200);
  EXPECT_EQ(l.view.painter().labels().size(), 200u);
}

TEST(LabelCache, ACounterTakesOverTheSlotsOfItsOldNumbersOnOnePage) {
  Labels l;
  Text* counter = l.Add("0", {0, 0});
  for (int i = 0; i < 50; ++i) l.Add("Still " + std::to_string(i), {0, i * 5.0f - 500});
  for (int n = 1; n <= 300; ++n) {
    // The text changes before the first Frame, so the counter draws 1001 to 1300: 300 pictures
    // beside the 50 still labels.
    counter->SetText(std::to_string(1000 + n));
    l.Frame();
  }
  EXPECT_EQ(l.view.painter().labels().rasterizations(), 50 + 300);  // "0" was never drawn
  // Keeping each number would give 350 entries; fewer than 60 leaves room for the 50 still ones
  // and a handful waiting for reuse.
  EXPECT_LT(l.view.painter().labels().size(), 60u);  // the old numbers' entries are reused, not kept
  EXPECT_EQ(l.view.painter().labels().pages(), 1u);
  EXPECT_EQ(l.view.painter().drawCalls(), 1);  // every label from the one page
}

TEST(LabelCache, ALabelTakingOverASlotLeavesNothingOfTheTextBefore) {
  SoftRenderDevice device(64, 64);
  LabelCache labels(device);
  TextRequest request;
  request.fontSize = 20;
  request.wrap = false;
  request.text = "8888";
  labels.BeginFrame();
  // Copied, not held by pointer, because the entry behind it is about to be given up.
  const LabelCache::Label before = *labels.Get(request, 1);
  labels.EndFrame();
  for (int i = 0; i < 4; ++i) {  // unseen for long enough to give its slot up
    labels.BeginFrame();
    labels.EndFrame();
  }
  request.text = "111";
  labels.BeginFrame();
  const LabelCache::Label after = *labels.Get(request, 1);
  labels.EndFrame();
  ASSERT_EQ(after.texture, before.texture);
  ASSERT_EQ(after.uvMin.x, before.uvMin.x);  // the same slot
  ASSERT_EQ(after.uvMin.y, before.uvMin.y);
  // The new text has to be narrower, or there would be no leftover strip to look at.
  ASSERT_LT(after.width, before.width);
  const auto& page = *static_cast<const SoftTexture*>(after.texture);
  // The slot's corner in page pixels: uv runs from 0 to 1 across the page.
  const int x0 = static_cast<int>(after.uvMin.x * page.width()), y0 = static_cast<int>(after.uvMin.y * page.height());
  int shown = 0;
  // Walks the old label's area. Pixels beyond the new label must be 0, as remains of 8888 would
  // show there; inside it at least one must have a non-zero top byte, or an empty picture would
  // pass.
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) {
      const uint32_t pixel = page.Row(y0 + y)[x0 + x];
      if (x >= after.width || y >= after.height) EXPECT_EQ(pixel, 0u) << x << ", " << y;
      else shown += (pixel >> 24) != 0;
    }
  EXPECT_GT(shown, 0);
}

TEST(LabelCache, ColourTagsAndOutlinesBakeTheirColours) {
  Labels l;
  Text* time = l.Add("Left <color=#ffd33a>1:02:03</color>", {0, 0});
  EXPECT_EQ(l.Frame(), 1);
  time->SetColor({0.5f, 0.5f, 1, 1});  // the untagged part's colour is in the picture
  EXPECT_EQ(l.Frame(), 2);
  time->SetColor({0.5f, 0.5f, 1, 0.3f});  // its alpha is not
  EXPECT_EQ(l.Frame(), 2);
}

TEST(TextLayout, WrapsAtBlanksAndBetweenChineseCharacters) {
  std::string error;
  ASSERT_TRUE(SdlLibraries::EnsureText(&error)) << error;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.usable());
  TextLayout layout(fonts);
  LabelStyle style;
  style.pixels = 20;
  // wrap is the line width in pixels, 0 for no wrapping. At size 20 the 21 Chinese characters are
  // about 20 px wide each, so eight fit into 160 and they fall into lines of 8, 8 and 5.
  struct Case {
    const char* text;
    int wrap;
    int lines;
  } cases[] = {
      {"the quick brown fox jumps over the lazy dog", 0, 1},
      {"the quick brown fox jumps over the lazy dog", 160, 3},
      {"每一个敌人被击毁后都会分裂成两个更小的敌人", 160, 3},
      {"two\nlines", 0, 2},
      {"averyveryverylongwordthatcannotbreak", 60, 1},  // one word stays whole
  };
  for (const Case& c : cases) {
    style.wrapWidth = c.wrap;
    SDL_Surface* surface = layout.Render(c.text, style);
    ASSERT_NE(surface, nullptr) << c.text;
    EXPECT_EQ(layout.lineCount(), c.lines) << c.text;
    // The unbreakable word may run past its 60 px, so the width is checked just where a limit led
    // to several lines.
    if (c.wrap > 0 && c.lines > 1) {
      EXPECT_LE(surface->w, c.wrap) << c.text;
    }
    // Render hands its surface over: the caller frees it.
    SDL_FreeSurface(surface);
  }
}

TEST(TextLayout, AWordSetIsAsWideAndHighAsTheFontMeasuresIt) {
  // Lines are laid out from the widths of the words' pictures, not from measuring them again:
  // that holds only while the two agree, glyphs that reach past their neighbours and outlines included.
  std::string error;
  ASSERT_TRUE(SdlLibraries::EnsureText(&error)) << error;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.usable());
  const char* words[] = {"HP", "37000", "jfy", "Left:", "83%", "AV", "fffj", "(j)", "1", "中文", "设置游戏"};
  for (int face = 0; face < FontLibrary::kFaces; ++face)
    for (bool bold : {false, true})
      for (int pixels : {9, 20, 36, 61})
        for (int outline : {0, 2})
          for (const char* word : words) {
            // The same font object measures and draws, with face, size, weight and outline alike,
            // so a difference can come only from the two SDL_ttf calls.
            TTF_Font* font = fonts.Get(face, pixels, bold, outline);
            ASSERT_NE(font, nullptr);
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(font, word, &w, &h), 0);
            SDL_Surface* set = TTF_RenderUTF8_Blended(font, word, {255, 255, 255, 255});
            ASSERT_NE(set, nullptr) << word;
            EXPECT_EQ(set->w, w) << word << " at " << pixels << " px, face " << face << ", outline " << outline;
            EXPECT_EQ(set->h, h) << word;
            SDL_FreeSurface(set);
          }
}

TEST(FontLibrary, FindsAFaceWithChineseAndLatin) {
  std::string error;
  ASSERT_TRUE(SdlLibraries::EnsureText(&error)) << error;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.usable());
  EXPECT_EQ(fonts.FaceFor(0x4e2d, false), 0);  // 中 in the main face
  EXPECT_EQ(fonts.FaceFor('A', true), 0);
  EXPECT_NE(fonts.Get(0, 24, false, 0), nullptr);
}

}  // namespace
}  // namespace sky
