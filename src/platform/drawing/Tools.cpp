/*
 * Turns points into a negative font height: 10 at 96 give -13.
 */
#include "platform/drawing/Tools.h"

#include "platform/drawing/Geometry.h"

TFont TFont::OfPoints(std::string face, int points, int weight, int unitsPerInch) {
    return {std::move(face), -MulDiv(unitsPerInch, points, PointsPerInch), weight};
}
