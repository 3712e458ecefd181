/*
 * Constructs a scene and checks that it has a root.
 */
#include <gtest/gtest.h>
#include "engine/scene/Scene.h"
TEST(Smoke, Builds) { sky::Scene scene; EXPECT_NE(scene.root(), nullptr); }
