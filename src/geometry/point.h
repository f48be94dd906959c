#pragma once

// The one 2D point type. Lengths of the design are 32-bit floats in cm
// (Point2F); areas, centroids and the point-in-polygon test compute in
// double (Point2D); pixel positions are whole numbers (Point2I).
template <typename T>
struct Point2 {
    T x = 0;
    T y = 0;

    bool operator==(const Point2&) const = default;
};

using Point2F = Point2<float>;
using Point2D = Point2<double>;
using Point2I = Point2<int>;
