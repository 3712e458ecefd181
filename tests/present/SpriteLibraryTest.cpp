/*
 * Checks what SpriteLibrary::Load gives for a picture that is absent, present or outside the
 * resource roots, and how the result draws and sizes an image. The log capture and the resource
 * roots are shared by the whole program, so each test puts back what it changed. The second test
 * writes a real PNG into a temporary folder and makes that the only root during its loads.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

TEST(SpriteLibrary, MissingPictureIsAPlaceholderLoggedOnce) {
  std::string logged;
  Log::Capture(&logged);
  const Sprite* a = SpriteLibrary::Instance().Load("Nowhere/Nothing");
  const Sprite* b = SpriteLibrary::Instance().Load("Nowhere/Nothing");
  // The capture ends before the checks, so nothing more is written into the local string.
  Log::Capture(nullptr);
  ASSERT_NE(a, nullptr);
  // The same pointer comes back: the placeholder is kept, and the second load has nothing new to
  // log.
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->missing());
  EXPECT_EQ(a->width(), 100);
  size_t lines = 0;
  // This counts mentions of the name, not line breaks, so a single message naming the picture
  // twice would count as two.
  for (size_t at = logged.find("Nowhere/Nothing"); at != std::string::npos; at = logged.find("Nowhere/Nothing", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << logged;

  // Drawn flat, at one unit square, where it stands.
  Scene scene;
  auto* renderer = scene.CreateNode("ghost")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(a);
  DrawList list;
  renderer->Draw(list);
  // An ASSERT, because the next lines index into the list.
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].texture, DrawTexture::Flat);
  EXPECT_FLOAT_EQ(list.vertices()[1].position.x - list.vertices()[0].position.x, 1.0f);
}

TEST(SpriteLibrary, ReadsThePictureSizeForNativeSizesAndRefusesPathsOutOfTheAssets) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sky_sprites_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Pics");
  // Two different sides, so a swapped width and height would be noticed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(surface, (dir / "Pics" / "odd.png").c_str()), 0);
  SDL_FreeSurface(surface);
  const std::vector<std::string> roots = Resources::Instance().roots();
  Resources::Instance().SetRoots({dir.string()});
  const Sprite* odd = SpriteLibrary::Instance().Load("Pics/odd");
  const Sprite* escape = SpriteLibrary::Instance().Load("../etc/passwd");
  // Restored before the checks, so a failing ASSERT can't leave later tests looking in a deleted
  // folder. With the file gone too, the size checked below must have been read while loading.
  Resources::Instance().SetRoots(roots);
  std::filesystem::remove_all(dir);
  ASSERT_NE(odd, nullptr);
  EXPECT_FALSE(odd->missing());
  EXPECT_EQ(odd->width(), 37);
  EXPECT_EQ(odd->height(), 21);
  EXPECT_FLOAT_EQ(odd->worldSize().x, 0.37f);
  // A path that climbs out of the roots gives null, not the placeholder a missing picture gets.
  EXPECT_EQ(escape, nullptr);

  // An image at its picture's own size: one UI unit a pixel.
  test::UiScene ui;
  Image* image = ui.AddImage("icon", {0, 0}, {100, 100})->GetComponent<Image>();
  image->SetSprite(odd);
  image->SetNativeSize();
  EXPECT_FLOAT_EQ(image->rectTransform()->size().x, 37.0f);
  EXPECT_FLOAT_EQ(image->rectTransform()->size().y, 21.0f);
}

}  // namespace
}  // namespace sky
