// Everything that a painting needs.
#pragma once

#include "paint/brushes.hpp"
#include "paint/canvas.hpp"
#include "paint/compose.hpp"
#include "paint/finish.hpp"
#include "paint/materials.hpp"
#include "paint/output.hpp"
#include "paint/place.hpp"
#include "paint/surfaces.hpp"
#include "paint/text.hpp"
