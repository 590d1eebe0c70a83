#pragma once

// The cubics that animation curves are made of, for a parameter s from 0 to 1, and their inverses.

namespace YRT {

float BezierBasis(float p0, float p1, float p2, float p3, float s);
/// The tangents are per unit of s, whatever time the segment spans.
float HermiteBasis(float p0, float m0, float p1, float m1, float s);
/// 0 up to `e0`, 1 from `e1`, and an S between. Edges that meet make a hard step.
float SmoothStep(float x, float e0, float e1);

// Each finds the s at which a cubic from `t0` to `t1` is `x`: 0 up to `t0`, and 1 from `t1`.

/// By bisection.
float SolveHermiteParameter(float x, float t0, float m0, float t1, float m1);
/// By bisection.
float SolveBezierParameter(float x, float t0, float c0, float c1, float t1);
/// In closed form where that is reliable, else by bisection.
float SolveBezierCubic(float x, float t0, float c0, float c1, float t1);

}  // namespace YRT
