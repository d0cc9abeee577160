#include "base/mo_plural_expression.h"

#include <cctype>
#include <string>

namespace base {

struct MoPluralExpression::Node {
  enum class Kind { kNumber, kN, kNot, kBinary, kTernary };
  Kind kind = Kind::kNumber;
  uint64_t number = 0;
  std::string op;
  std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = MoPluralExpression::Node;
constexpr int kMaxDepth = 256;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::unique_ptr<Node> ParseAll() {
    auto root = Ternary(0);
    SkipBlanks();
    if (pos_ != text_.size()) Fail("unexpected text");
    return root;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw PluralExpressionError(std::string("plural expression: ") + what + " at " + std::to_string(pos_));
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  bool Accept(std::string_view token) {
    SkipBlanks();
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }

  void Enter(int depth) const {
    if (depth > kMaxDepth) Fail("nested too deeply");
  }

  static std::unique_ptr<Node> Binary(std::string op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::kBinary;
    node->op = std::move(op);
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
  }

  std::unique_ptr<Node> Ternary(int depth) {
    Enter(depth);
    auto condition = Or(depth + 1);
    if (!Accept("?")) return condition;
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::kTernary;
    node->a = std::move(condition);
    node->b = Ternary(depth + 1);
    if (!Accept(":")) Fail("expected ':'");
    node->c = Ternary(depth + 1);
    return node;
  }

  // One precedence level of left-associative binary operators, listed longest first.
  template <typename Next>
  std::unique_ptr<Node> Level(int depth, std::initializer_list<std::string_view> ops, Next next) {
    Enter(depth);
    auto left = next(depth + 1);
    for (;;) {
      std::string_view matched;
      for (auto op : ops) {
        SkipBlanks();
        if (text_.substr(pos_, op.size()) != op) continue;
        matched = op;
        break;
      }
      if (matched.empty()) return left;
      pos_ += matched.size();
      left = Binary(std::string(matched), std::move(left), next(depth + 1));
    }
  }

  std::unique_ptr<Node> Or(int d) {
    return Level(d, {"||"}, [this](int x) { return And(x); });
  }
  std::unique_ptr<Node> And(int d) {
    return Level(d, {"&&"}, [this](int x) { return Equality(x); });
  }
  std::unique_ptr<Node> Equality(int d) {
    return Level(d, {"==", "!="}, [this](int x) { return Relation(x); });
  }
  std::unique_ptr<Node> Relation(int d) {
    return Level(d, {"<=", ">=", "<", ">"}, [this](int x) { return Additive(x); });
  }
  std::unique_ptr<Node> Additive(int d) {
    return Level(d, {"+", "-"}, [this](int x) { return Multiplicative(x); });
  }
  std::unique_ptr<Node> Multiplicative(int d) {
    return Level(d, {"*", "/", "%"}, [this](int x) { return Unary(x); });
  }

  std::unique_ptr<Node> Unary(int depth) {
    Enter(depth);
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '!' && text_.substr(pos_, 2) != "!=") {
      ++pos_;
      auto node = std::make_unique<Node>();
      node->kind = Node::Kind::kNot;
      node->a = Unary(depth + 1);
      return node;
    }
    return Primary(depth + 1);
  }

  std::unique_ptr<Node> Primary(int depth) {
    Enter(depth);
    if (Accept("(")) {
      auto inner = Ternary(depth + 1);
      if (!Accept(")")) Fail("expected ')'");
      return inner;
    }
    auto node = std::make_unique<Node>();
    if (Accept("n")) {
      node->kind = Node::Kind::kN;
      return node;
    }
    SkipBlanks();
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
      Fail("expected a value");
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      node->number = node->number * 10 + static_cast<uint64_t>(text_[pos_] - '0');
      ++pos_;
    }
    return node;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

uint64_t ApplyBinary(const std::string& op, uint64_t x, uint64_t y) {
  if (op == "*") return x * y;
  if (op == "/") return y == 0 ? 0 : x / y;
  if (op == "%") return y == 0 ? 0 : x % y;
  if (op == "+") return x + y;
  if (op == "-") return x - y;
  if (op == "<") return x < y;
  if (op == ">") return x > y;
  if (op == "<=") return x <= y;
  if (op == ">=") return x >= y;
  if (op == "==") return x == y;
  return x != y;  // "!="
}

uint64_t EvaluateNode(const Node& node, uint64_t n) {
  switch (node.kind) {
    case Node::Kind::kNumber:
      return node.number;
    case Node::Kind::kN:
      return n;
    case Node::Kind::kNot:
      return EvaluateNode(*node.a, n) == 0;
    case Node::Kind::kTernary:
      return EvaluateNode(*node.a, n) != 0 ? EvaluateNode(*node.b, n) : EvaluateNode(*node.c, n);
    case Node::Kind::kBinary:
      if (node.op == "&&") return EvaluateNode(*node.a, n) != 0 && EvaluateNode(*node.b, n) != 0;
      if (node.op == "||") return EvaluateNode(*node.a, n) != 0 || EvaluateNode(*node.b, n) != 0;
      return ApplyBinary(node.op, EvaluateNode(*node.a, n), EvaluateNode(*node.b, n));
  }
  return 0;
}

}  // namespace

MoPluralExpression::MoPluralExpression(std::unique_ptr<Node> root) : root_(std::move(root)) {}
MoPluralExpression::MoPluralExpression(MoPluralExpression&&) noexcept = default;
MoPluralExpression& MoPluralExpression::operator=(MoPluralExpression&&) noexcept = default;
MoPluralExpression::~MoPluralExpression() = default;

MoPluralExpression MoPluralExpression::Parse(std::string_view text) {
  return MoPluralExpression(Parser(text).ParseAll());
}

MoPluralExpression MoPluralExpression::Germanic() { return Parse("n != 1"); }

uint64_t MoPluralExpression::Evaluate(uint64_t n) const { return EvaluateNode(*root_, n); }

}  // namespace base
