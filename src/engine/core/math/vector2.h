/*
 * Defines a two-float value type with its constants, inline arithmetic and the declarations of the
 * heavier geometry functions. Vectors are passed and returned by value, so the static functions
 * leave their arguments alone; only the compound operators, Normalize, the mutable index operator
 * and direct field writes change one in place.
 */
#pragma once

namespace engine {

// A 2D vector or point. Equality is approximate (within 1e-5), as the engine compares vectors.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_value, float y_value) : x(x_value), y(y_value) {}

  // Declared const here because the struct is still incomplete at this point; the constexpr
  // definitions follow below it.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  // Component by index 0..1; throws std::out_of_range otherwise.
  float operator[](int index) const;
  float& operator[](int index);

  float magnitude() const;
  // Saves the square root; compare it with a squared limit, as ClampMagnitude does.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // The unit vector in the same direction, or zero for a (near) zero vector.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // Clamps t to 0..1, so the result stays between a and b; LerpUnclamped extrapolates, so t = 2
  // gives the point as far beyond b as a is before it.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float max_distance_delta);
  // The unsigned angle between two vectors in degrees; 0 when either is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Degrees, positive when the turn is counter-clockwise with x right and y up.
  static float SignedAngle(Vector2 from, Vector2 to);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  static Vector2 ClampMagnitude(Vector2 vector, float max_length);
  // The normal must have unit length: (1,-1) against (0,1) has dot -1 and becomes (1,1).
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  // A quarter turn counter-clockwise that keeps the length: (1,2) becomes (-2,1).
  static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Compares the squared distance with just under 1e-10, the square of 1e-5. Closeness does not
// chain: a may equal b and b equal c while a differs from c, so this is unfit for hashing or as a
// strict key. A vector holding NaN equals nothing, itself included.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace engine
