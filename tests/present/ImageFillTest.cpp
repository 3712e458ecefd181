/*
 * Draws a single partly filled image into a draw list and checks the geometry that comes out.
 * Linear fills are compared by corner positions and picture coordinates, radial ones by the area
 * of their triangles. The image is drawn once when the fixture is made, so a test that changes it
 * afterwards clears the list and draws again before looking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

// A 200 x 100 UI-unit image at the canvas centre: 2 x 1 world units around the origin.
struct Filled {
  UiScene ui;
  Image* image;
  DrawList list;

  Filled(Image::FillMethod p_method, int p_origin, float p_amount) {
    image = ui.AddImage("bar", {0, 0}, {200, 100})->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(p_method);
    image->SetFillOrigin(p_origin);
    image->SetFillAmount(p_amount);
    image->Draw(list);
  }
  /// The area the drawn triangles cover, world units squared.
  float Area() const {
    float area = 0;
    if (list.items().empty()) return 0;
    const DrawItem& item = list.items()[0];
    const DrawVertex* v = list.vertices().data() + item.firstVertex;
    // A quad is measured from its corners, width times height, without going through the indices.
    if (item.kind == DrawItem::Kind::Quad) return std::fabs((v[1].position.x - v[0].position.x) * (v[3].position.y - v[0].position.y));
    // The indices count from the item's first vertex, which is why v is already moved there.
    const uint16_t* i = list.indices().data() + item.firstIndex;
    for (uint32_t t = 0; t < item.indexCount; t += 3) {
      const Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
      // Half the cross product of two edges is the triangle's area. The absolute value makes the
      // winding irrelevant; triangles that overlapped would be counted twice.
      area += std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5f;
    }
    return area;
  }
};

TEST(ImageFill, LinearFillsCutTheRectAndThePictureAlike) {
  // A quarter from the right of a 2-unit width is 0.5, so x runs from 0.5 to 1 and u from 0.75 to
  // 1. Filling 0.6 from the bottom ends at y = -0.5 + 0.6 = 0.1, and as v runs down, that part of
  // the picture is v 0.4 to 1.
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Vec2 min, max;      // world corners drawn
    Vec2 uvMin, uvMax;  // part of the picture (v down)
  } cases[] = {
      {Image::FillMethod::Horizontal, Image::kOriginLeft, 0.25f, {-1, -0.5f}, {-0.5f, 0.5f}, {0, 0}, {0.25f, 1}},
      {Image::FillMethod::Horizontal, Image::kOriginRight, 0.25f, {0.5f, -0.5f}, {1, 0.5f}, {0.75f, 0}, {1, 1}},
      {Image::FillMethod::Vertical, Image::kOriginBottom, 0.6f, {-1, -0.5f}, {1, 0.1f}, {0, 0.4f}, {1, 1}},
      {Image::FillMethod::Vertical, Image::kOriginTop, 0.6f, {-1, -0.1f}, {1, 0.5f}, {0, 0}, {1, 0.6f}},
  };
  for (const Case& c : cases) {
    Filled f(c.method, c.origin, c.amount);
    ASSERT_EQ(f.list.items().size(), 1u);
    const DrawVertex* v = f.list.vertices().data();  // bottom-left, bottom-right, top-right, top-left
    EXPECT_NEAR(v[0].position.x, c.min.x, 1e-4f);
    EXPECT_NEAR(v[0].position.y, c.min.y, 1e-4f);
    EXPECT_NEAR(v[2].position.x, c.max.x, 1e-4f);
    EXPECT_NEAR(v[2].position.y, c.max.y, 1e-4f);
    // The top-left corner has the smallest picture coordinates and the bottom-right the largest,
    // unlike the positions, whose smallest corner is the bottom-left.
    EXPECT_NEAR(v[3].uv.x, c.uvMin.x, 1e-4f);
    EXPECT_NEAR(v[3].uv.y, c.uvMin.y, 1e-4f);
    EXPECT_NEAR(v[1].uv.x, c.uvMax.x, 1e-4f);
    EXPECT_NEAR(v[1].uv.y, c.uvMax.y, 1e-4f);
  }
}

TEST(ImageFill, RadialFillCoversItsShareOfTheRect) {
  for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
    for (int origin = 0; origin < 4; ++origin) {
      Filled f(Image::FillMethod::Radial360, origin, amount);
      // The amount is a share of the turn, so the area matches only roughly between the eighths:
      // 0.1 is 36 degrees, which on a square covers 0.091 of it, or 0.182 of these 2 square units
      // instead of 0.2. The margin of 0.02 allows for that.
      EXPECT_NEAR(f.Area(), 2.0f * amount, 0.02f) << amount << " from " << origin;
    }
}

TEST(ImageFill, RadialQuarterFromTheTopClockwiseIsTheTopRightCorner) {
  Filled f(Image::FillMethod::Radial360, 2, 0.25f);
  // Square rect so a quarter turn is a quarter of it: check the drawn points sit at x >= 0, y >= 0.
  f.image->rectTransform()->SetSizeDelta({100, 100});
  // Drops the 2 x 1 version drawn by the constructor, so that item 0 is the square one.
  f.list.Clear();
  f.image->Draw(f.list);
  const DrawItem& item = f.list.items()[0];
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    const Vec2 p = f.list.vertices()[item.firstVertex + i].position;
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_GE(p.y, -1e-4f);
  }
  EXPECT_NEAR(f.Area(), 0.25f, 1e-3f);
}

TEST(ImageFill, AmountIsClampedAndZeroDrawsNothing) {
  Filled f(Image::FillMethod::Horizontal, 0, 1.7f);
  EXPECT_FLOAT_EQ(f.image->fillAmount(), 1.0f);
  f.image->SetFillAmount(-2);
  // Values below zero clamp to 0, and a zero fill must add no item at all instead of one without
  // area.
  EXPECT_FLOAT_EQ(f.image->fillAmount(), 0.0f);
  f.list.Clear();
  f.image->Draw(f.list);
  EXPECT_TRUE(f.list.items().empty());
}

}  // namespace
}  // namespace sky
