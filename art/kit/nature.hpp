// Everything that an outdoor view is made of. The sun stands to the upper right.
#pragma once

#include "kit/fences.hpp"
#include "kit/forest.hpp"
#include "kit/ground.hpp"
#include "kit/landmarks.hpp"
#include "kit/landscape.hpp"
#include "kit/plants.hpp"
#include "kit/rocks.hpp"
#include "kit/roofs.hpp"
#include "kit/sky.hpp"
#include "kit/trees.hpp"
#include "kit/water.hpp"
#include "paint/paint.hpp"
