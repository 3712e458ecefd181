#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/backend/SoftRenderDevice.h"
#include "engine/backend/SoftRows.h"
#include "engine/backend/SoftSpans.h"

namespace sky {
namespace {

constexpr uint32_t kBlack = 0xff000000u;
constexpr uint32_t kWhite = 0xffffffffu;
constexpr uint32_t kRed = 0xffff0000u, kGreen = 0xff00ff00u, kBlue = 0xff0000ffu;
constexpr int kQuad[6] = {0, 1, 3, 1, 2, 3};  // as the Painter splits a picture

struct Picture {
  SoftRenderDevice device;
  explicit Picture(int p_width = 16, int p_height = 16) : device(p_width, p_height) { device.Clear({0, 0, 0, 255}); }
  ~Picture() {
    for (DeviceTexture* texture : textures) device.DestroyTexture(texture);
  }
  std::vector<DeviceTexture*> textures;

  DeviceTexture* Texture(int p_width, int p_height, const std::vector<uint32_t>& p_pixels, unsigned p_look = kTextureBlend) {
    DeviceTexture* texture = device.CreateTexture(p_width, p_height, TextureAccess::Static, p_look);
    device.UpdateTexture(texture, nullptr, p_pixels.data(), p_width * 4);
    textures.push_back(texture);
    return texture;
  }
  /// An upright quad from (p_x0, p_y0) to (p_x1, p_y1) showing the texture from (p_u0, p_v0) to (p_u1, p_v1).
  void Quad(DeviceTexture* p_texture, float p_x0, float p_y0, float p_x1, float p_y1, SDL_Color p_color = {255, 255, 255, 255},
            SDL_FPoint p_uv0 = {0, 0}, SDL_FPoint p_uv1 = {1, 1}) {
    const SDL_Vertex v[4] = {{{p_x0, p_y1}, p_color, {p_uv0.x, p_uv1.y}},
                             {{p_x1, p_y1}, p_color, {p_uv1.x, p_uv1.y}},
                             {{p_x1, p_y0}, p_color, {p_uv1.x, p_uv0.y}},
                             {{p_x0, p_y0}, p_color, {p_uv0.x, p_uv0.y}}};
    device.DrawTriangles(p_texture, v, 4, kQuad, 6);
  }
  void Triangle(DeviceTexture* p_texture, const SDL_Vertex& p_a, const SDL_Vertex& p_b, const SDL_Vertex& p_c) {
    const SDL_Vertex v[3] = {p_a, p_b, p_c};
    const int indices[3] = {0, 1, 2};
    device.DrawTriangles(p_texture, v, 3, indices, 3);
  }
  uint32_t At(int p_x, int p_y) {
    device.Finish();
    return device.picture().Row(p_y)[p_x];
  }
  int Count(uint32_t p_pixel) {
    device.Finish();
    int n = 0;
    for (int y = 0; y < device.picture().height(); ++y)
      for (int x = 0; x < device.picture().width(); ++x) n += device.picture().Row(y)[x] == p_pixel ? 1 : 0;
    return n;
  }
};

TEST(SoftRenderDevice, BlendsLikeAlphaBlending) {
  struct Case {
    uint32_t source, target, expected;
  };
  const Case cases[] = {
      {0x80ffffffu, kBlack, 0xff808080u},       // half white over black
      {0x00ffffffu, 0xff123456u, 0xff123456u},  // see-through leaves the target
      {0xff204060u, 0xff123456u, 0xff204060u},  // opaque replaces it
      {0x40ff0000u, kBlue, 0xff4000bfu},        // a quarter red over blue
      {0x80ffffffu, 0x00000000u, 0x80808080u},  // over nothing: colour and alpha both halved
      {0x80000000u, 0x80000000u, 0xc0000000u},  // alphas add up as a + (1 - a) * b
  };
  for (const Case& c : cases) {
    EXPECT_EQ(soft::Over(c.source, c.target), c.expected) << std::hex << c.source << " over " << c.target;
    Picture p(4, 4);
    p.device.Clear(soft::Unpack(c.target));
    DeviceTexture* texture = p.Texture(1, 1, {c.source});
    p.Quad(texture, 0, 0, 4, 4);
    EXPECT_EQ(p.At(2, 2), c.expected) << std::hex << c.source << " over " << c.target << " through the device";
  }
}

TEST(SoftRenderDevice, TintsTexelsAndPlainShapes) {
  Picture p;
  DeviceTexture* white = p.Texture(1, 1, {kWhite});
  DeviceTexture* grey = p.Texture(1, 1, {0xff808080u});
  p.Quad(white, 0, 0, 4, 4, {255, 128, 0, 255});
  p.Quad(grey, 4, 0, 8, 4, {255, 0, 255, 255});
  p.Quad(nullptr, 8, 0, 12, 4, {0, 0, 255, 255});       // no texture: the colour alone
  p.Quad(white, 12, 0, 16, 4, {255, 255, 255, 128});    // tint alpha fades the texel
  EXPECT_EQ(p.At(1, 1), 0xffff8000u);
  EXPECT_EQ(p.At(5, 1), 0xff800080u);
  EXPECT_EQ(p.At(9, 1), kBlue);
  EXPECT_EQ(p.At(13, 1), 0xff808080u);
}

TEST(SoftRenderDevice, MapsTexturesTexelForTexelAndMirrored) {
  Picture p;
  const std::vector<uint32_t> texels = {kRed, kGreen, kBlue, kWhite};  // 2 x 2
  DeviceTexture* texture = p.Texture(2, 2, texels);
  p.Quad(texture, 0, 0, 2, 2);
  EXPECT_EQ(p.At(0, 0), kRed);
  EXPECT_EQ(p.At(1, 0), kGreen);
  EXPECT_EQ(p.At(0, 1), kBlue);
  EXPECT_EQ(p.At(1, 1), kWhite);
  p.Quad(texture, 4, 0, 6, 2, {255, 255, 255, 255}, {1, 1}, {0, 0});  // both ways round
  EXPECT_EQ(p.At(4, 0), kWhite);
  EXPECT_EQ(p.At(5, 0), kBlue);
  EXPECT_EQ(p.At(4, 1), kGreen);
  EXPECT_EQ(p.At(5, 1), kRed);
  p.Quad(texture, 8, 0, 12, 4);  // twice the size, not smooth: each texel a 2 x 2 block
  EXPECT_EQ(p.At(9, 1), kRed);
  EXPECT_EQ(p.At(10, 1), kGreen);
  EXPECT_EQ(p.At(11, 3), kWhite);
}

TEST(SoftRenderDevice, SmoothScalingStaysInsideThePartOfThePage) {
  // A page of two pictures side by side: red on the left, green on the right, 4 x 4 texels each.
  std::vector<uint32_t> page(8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) page[static_cast<size_t>(y * 8 + x)] = x < 4 ? kRed : kGreen;
  Picture p(32, 32);
  DeviceTexture* texture = p.Texture(8, 4, page, kTextureBlend | kTextureSmooth);
  p.Quad(texture, 0, 0, 12, 12, {255, 255, 255, 255}, {0, 0}, {0.5f, 1});  // the red one, three times its size
  EXPECT_EQ(p.Count(kRed), 144) << "every pixel red, none mixed with the green neighbour";
  // Mixed smoothly between texels: a ramp from black to white, stretched, has in-between greys.
  Picture q(32, 4);
  DeviceTexture* ramp = q.Texture(2, 2, {kBlack, kWhite, kBlack, kWhite}, kTextureBlend | kTextureSmooth);
  q.Quad(ramp, 0, 0, 32, 4);
  const uint32_t middle = q.At(16, 1);
  EXPECT_GT(middle & 0xff, 0x60u);
  EXPECT_LT(middle & 0xff, 0xa0u);
  EXPECT_EQ(q.At(0, 1), kBlack);
  EXPECT_EQ(q.At(31, 1), kWhite);
}

TEST(SoftRenderDevice, ClipsToTheClipTheViewportAndThePicture) {
  Picture p;
  DeviceTexture* white = p.Texture(1, 1, {kWhite});
  const SDL_Rect viewport{4, 4, 8, 8}, clip{2, 2, 4, 4};  // the clip is within the viewport: 6..10
  p.device.SetViewport(&viewport);
  p.device.SetClip(&clip);
  p.Quad(white, -100, -100, 100, 100);
  p.Triangle(nullptr, {{-50, -50}, {255, 255, 255, 255}, {}}, {{60, -50}, {255, 255, 255, 255}, {}},
             {{-50, 60}, {255, 255, 255, 255}, {}});
  EXPECT_EQ(p.Count(kWhite), 16);
  EXPECT_EQ(p.At(6, 6), kWhite);
  EXPECT_EQ(p.At(9, 9), kWhite);
  EXPECT_EQ(p.At(5, 6), kBlack);
  EXPECT_EQ(p.At(10, 9), kBlack);
  // Without a clip, shapes reaching far past the picture are cut at its edge.
  p.device.SetViewport(nullptr);
  p.device.SetClip(nullptr);
  p.Triangle(white, {{-1e9f, -1e9f}, {255, 255, 255, 255}, {}}, {{1e9f, -1e9f}, {255, 255, 255, 255}, {}},
             {{0, 1e9f}, {255, 255, 255, 255}, {}});
  EXPECT_EQ(p.Count(kWhite), 16 * 16);
}

TEST(SoftRenderDevice, TurnedShapesDrawEachPixelOnce) {
  // Half see-through: a pixel drawn twice would come out lighter. The kite is two triangles
  // sharing the edge through the centres of row 16; the square turned 45 degrees is drawn whole.
  const SDL_Color half{255, 255, 255, 128};
  const float bottoms[] = {26.5f, 30.5f};  // kite, square
  for (float bottom : bottoms) {
    Picture p(32, 32);
    const SDL_Vertex v[4] = {{{16, 2.5f}, half, {}}, {{30, 16.5f}, half, {}}, {{16, bottom}, half, {}}, {{2, 16.5f}, half, {}}};
    p.device.DrawTriangles(nullptr, v, 4, kQuad, 6);
    EXPECT_EQ(p.At(16, 16), 0xff808080u) << bottom;
    EXPECT_EQ(p.Count(0xff808080u) + p.Count(kBlack), 32 * 32) << bottom << ": every pixel once or not at all";
    const float area = 28 * (bottom - 2.5f) / 2;
    EXPECT_NEAR(p.Count(0xff808080u), area, area * 0.05f) << bottom;
  }
}

TEST(SoftRenderDevice, TurnedTexturesFollowTheirCorners) {
  // A quad a quarter turn round: the texture's top-left lands at the bottom-left.
  Picture p(8, 8);
  DeviceTexture* texture = p.Texture(2, 2, {kRed, kGreen, kBlue, kWhite});
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex v[4] = {{{0, 0}, white, {1, 0}}, {{8, 0}, white, {1, 1}}, {{8, 8}, white, {0, 1}}, {{0, 8}, white, {0, 0}}};
  const int indices[6] = {0, 1, 3, 1, 2, 3};
  p.device.DrawTriangles(texture, v, 4, indices, 6);
  EXPECT_EQ(p.At(1, 6), kRed);
  EXPECT_EQ(p.At(1, 1), kGreen);
  EXPECT_EQ(p.At(6, 6), kBlue);
  EXPECT_EQ(p.At(6, 1), kWhite);
}

TEST(SoftRenderDevice, LaterShapesAndClearsGoOverEarlierOnesAndTextureChangesWaitForWhatDrewFromThem) {
  Picture p(8, 64);  // taller than a band
  DeviceTexture* texture = p.Texture(1, 1, {kRed});
  p.Quad(texture, 0, 0, 8, 64);
  p.Quad(nullptr, 0, 30, 8, 40, {0, 0, 255, 255});
  const uint32_t green = kGreen;
  p.device.UpdateTexture(texture, nullptr, &green, 4);  // the red quad was drawn red
  p.Quad(texture, 0, 50, 8, 64);
  EXPECT_EQ(p.At(3, 10), kRed);
  EXPECT_EQ(p.At(3, 35), kBlue);
  EXPECT_EQ(p.At(3, 60), kGreen);
  // A clear wipes what came before it, and only that, in every band.
  p.Quad(nullptr, 0, 0, 8, 64, {255, 255, 255, 255});
  p.device.Clear({0, 0, 255, 255});
  p.Quad(nullptr, 0, 40, 8, 48, {255, 0, 0, 255});
  EXPECT_EQ(p.At(3, 10), kBlue);
  EXPECT_EQ(p.At(3, 44), kRed);
  EXPECT_EQ(p.Count(kBlue), 8 * 56);
}

TEST(SoftRenderDevice, DrawsIntoTexturesAndCopiesThemShaded) {
  Picture p(8, 8);
  DeviceTexture* target = p.device.CreateTexture(2, 2, TextureAccess::Target, kTextureOpaque);
  p.textures.push_back(target);
  const SDL_Rect viewport{1, 1, 4, 4};
  p.device.SetViewport(&viewport);
  ASSERT_TRUE(p.device.SetTarget(target));
  p.device.Clear({255, 255, 255, 255});
  uint32_t read[4] = {};
  ASSERT_TRUE(p.device.ReadPixels(read, 8));
  EXPECT_EQ(read[3], kWhite);
  ASSERT_TRUE(p.device.SetTarget(nullptr));
  p.device.SetTextureShade(target, 128, 128, 128);
  p.device.Copy(target, {0, 0, 2, 2});  // within the viewport the picture had before
  EXPECT_EQ(p.At(1, 1), 0xff808080u);
  EXPECT_EQ(p.At(2, 2), 0xff808080u);
  EXPECT_EQ(p.At(0, 0), kBlack);
  EXPECT_EQ(p.At(3, 3), kBlack);
}

TEST(SoftRows, EveryWidthGivesTheSamePixelsAsOnePixelAtATime) {
  // Two target rows of up to 37 pixels (whole registers and a part, or less than one) from a
  // texture of three rows; the first target row reads texture row 0 (and 1, smooth), the second
  // row 1 (and 2). Row 1 comes in blocks of see-through, opaque and in-between texels, so whole
  // registers of each are met; the columns gathered wander forward, so they meet them too.
  std::mt19937 random(7);
  auto next = [&] { return static_cast<uint32_t>(random()); };
  auto pixel = [&](uint32_t p_kind) {
    const uint32_t alpha[] = {0, 255, next() & 0xff};  // see-through, opaque and between
    return (alpha[p_kind] << 24) | (next() & 0xffffff);
  };
  constexpr int kWide = 64, kCount = 37, kPitch = 40;
  std::vector<uint32_t> texture(kWide * 3), target(kPitch * 2);
  std::vector<int32_t> columns(kCount);
  std::vector<uint32_t> weights(kCount);
  for (size_t i = 0; i < texture.size(); ++i) texture[i] = pixel(i / kWide == 1 ? i % kWide / 16 % 3 : next() % 3);
  for (auto& p : target) p = pixel(next() % 3);
  for (size_t i = 0; i < columns.size(); ++i) {
    columns[i] = std::min(kWide - 2, static_cast<int32_t>(i * 3 / 2 + next() % 2));
    const uint32_t w = i % 9 == 0 ? 256 : next() % 256;
    weights[i] = w | w << 16;
  }
  constexpr uint32_t kDown = 77;
  const soft::TexelRows rows{texture.data(), kWide, kDown << 8, 1 << 16, 0, 2};
  std::vector<const soft::RowKernels*> kernels = {&soft::BaseKernels()};
  if (soft::Avx2Kernels()) kernels.push_back(soft::Avx2Kernels());
  for (const soft::RowLook look : {soft::RowLook{{255, 255, 255, 255}, true}, soft::RowLook{{200, 100, 50, 180}, true},
                                   soft::RowLook{{10, 20, 30, 40}, false}}) {
    const bool tint = look.tint.a != 255;
    auto put = [&](uint32_t p_texel, uint32_t& p_out) {
      if (tint && look.blend) soft::Put<true, true>(p_texel, look.tint, p_out);
      else if (tint) soft::Put<true, false>(p_texel, look.tint, p_out);
      else soft::Put<false, true>(p_texel, look.tint, p_out);
    };
    std::vector<uint32_t> run = target, gather = target, smooth = target;
    for (int y = 0; y < 2; ++y) {
      const uint32_t* top = texture.data() + y * kWide;
      const uint32_t* bottom = top + kWide;
      for (int i = 0; i < kCount; ++i) {
        const auto c = static_cast<size_t>(columns[static_cast<size_t>(i)]);
        const uint32_t w = weights[static_cast<size_t>(i)] & 0xffff;
        uint32_t* out = &run[static_cast<size_t>(y * kPitch + i)];
        put(top[3 + i], *out);
        put(top[c], gather[static_cast<size_t>(y * kPitch + i)]);
        put(soft::Mix(soft::Mix(top[c], top[c + 1], w), soft::Mix(bottom[c], bottom[c + 1], w), kDown),
            smooth[static_cast<size_t>(y * kPitch + i)]);
      }
    }
    // Only the first p_count pixels of each row are drawn.
    auto first = [&](const std::vector<uint32_t>& p_all, int p_count) {
      std::vector<uint32_t> out = target;
      for (int y = 0; y < 2; ++y)
        std::copy_n(p_all.begin() + y * kPitch, p_count, out.begin() + y * kPitch);
      return out;
    };
    for (const soft::RowKernels* k : kernels)
      for (int count : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 31, kCount}) {
        SCOPED_TRACE(count);
        std::vector<uint32_t> out = target;
        k->run(out.data(), kPitch, 2, count, rows, 3, look);
        EXPECT_EQ(out, first(run, count));
        out = target;
        k->gather(out.data(), kPitch, 2, count, rows, columns.data(), look);
        EXPECT_EQ(out, first(gather, count));
        out = target;
        k->smooth(out.data(), kPitch, 2, count, rows, columns.data(), weights.data(), look);
        EXPECT_EQ(out, first(smooth, count));
      }
  }
}

TEST(SoftRows, EveryWidthWalksToTheSameTexels) {
  // Walks across a 100 x 60 part of a texture, forwards and backwards, held at its edges, and
  // ones whose 16.16 ends are too far out for 32 bits.
  struct Case {
    int64_t u, du, v, dv;
  };
  constexpr int64_t kOne = 1 << 16;
  const Case cases[] = {{5 * kOne + 123, 45000, 7 * kOne, 21000},
                        {90 * kOne, -70000, 50 * kOne + 9, -33000},
                        {-3 * kOne, 3 * kOne, 70 * kOne, 0},
                        {int64_t{40000} * kOne, -int64_t{1} << 33, -int64_t{1} << 40, int64_t{1} << 31}};
  std::vector<const soft::RowKernels*> kernels = {&soft::BaseKernels()};
  if (soft::Avx2Kernels()) kernels.push_back(soft::Avx2Kernels());
  for (const Case& c : cases)
    for (int count : {1, 7, 8, 9, 33}) {
      const soft::TexelWalk walk{c.u, c.du, c.v, c.dv, 10, 109, 20, 79, 300};
      std::vector<int32_t> expected(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) {
        const int64_t column = std::clamp<int64_t>((c.u + i * c.du) >> 16, 10, 109);
        const int64_t row = std::clamp<int64_t>((c.v + i * c.dv) >> 16, 20, 79);
        expected[static_cast<size_t>(i)] = static_cast<int32_t>(row * 300 + column);
      }
      for (const soft::RowKernels* k : kernels) {
        std::vector<int32_t> out(static_cast<size_t>(count + soft::kWalkSpare));
        k->walk(out.data(), count, walk);
        out.resize(static_cast<size_t>(count));
        EXPECT_EQ(out, expected) << "walk from " << c.u << " count " << count;
      }
    }
}

}  // namespace
}  // namespace sky
