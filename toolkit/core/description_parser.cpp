/*
 * Turns the text of an object description into an ObjectDescription tree. Lexer splits the text
 * into identifiers, 32-bit whole numbers, quoted strings and the symbols = : ( ) . and counts
 * lines as it skips blanks. Parser keeps one token of lookahead and descends recursively through
 * "object name: Class", its properties and nested objects, up to the closing "end". Any error
 * throws EDescriptionError carrying the resource name and the line of the token at fault.
 */
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "toolkit/platform/description.h"
#include "toolkit/platform/utf8.h"

namespace toolkit {

EDescriptionError::EDescriptionError(std::string resource, int line, const std::string& message)
    : std::runtime_error(resource + ", line " + std::to_string(line) + ": " + message),
      resource_(std::move(resource)),
      line_(line) {}

namespace {

enum class TokenKind { End, Identifier, Number, String, Symbol };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // identifier, the string's value, or the symbol
  std::int64_t number = 0;
  // The line the token starts on, taken after blanks are skipped.
  int line = 1;
};

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::End:
      return "the end of the text";
    case TokenKind::Identifier:
      return "'" + token.text + "'";
    case TokenKind::Number:
      return "the number " + std::to_string(token.number);
    case TokenKind::String:
      return "a string";
    case TokenKind::Symbol:
      return "'" + token.text + "'";
  }
  // Reached only for a value outside the enum.
  return "something else";
}

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }

class Lexer {
 public:
  Lexer(std::string_view resource, std::string_view text) : resource_(resource), text_(text) {}

  Token Next() {
    SkipBlanks();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (IsIdentifierStart(c)) {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) ++pos_;
      token.kind = TokenKind::Identifier;
      token.text = text_.substr(start, pos_ - start);
    } else if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      token.kind = TokenKind::Number;
      token.number = ReadNumber();
    } else if (c == '\'') {
      token.kind = TokenKind::String;
      token.text = ReadString();
    } else if (c == '=' || c == ':' || c == '(' || c == ')' || c == '.') {
      token.kind = TokenKind::Symbol;
      token.text = std::string(1, c);
      ++pos_;
    } else {
      Fail("unexpected character " + DescribeByte(c));
    }
    return token;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw EDescriptionError(std::string(resource_), line_, message);
  }

 private:
  static std::string DescribeByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Printable ASCII is quoted. Anything else, space included, shows as two hex digits, e.g. a
    // tab as 0x09.
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    static const char* kHex = "0123456789ABCDEF";
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xf];
  }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        // Only '\n' counts a line, so "\r\n" counts once and a lone '\r' not at all.
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++pos_;
    }
  }

  std::int64_t ReadNumber() {
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    // A letter or underscore right after the digits, as in 12px, is refused rather than split into
    // two tokens.
    if (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) Fail("expected a whole number in decimal digits");
    std::int32_t value = 0;
    // Parsed into 32 bits, so 3000000000 fails as out of range even though tokens hold 64 bits.
    // from_chars reads the leading '-' itself.
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    if (error != std::errc() || end != text_.data() + pos_) {
      Fail("the number " + std::string(text_.substr(start, pos_ - start)) + " is out of range");
    }
    return value;
  }

  std::string ReadString() {
    std::string value;
    ++pos_;  // the opening quote
    while (true) {
      // Strings cannot span lines, and running out of text also counts as unterminated.
      if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
        Fail("unterminated string: expected a closing ' on the same line");
      }
      const char c = text_[pos_++];
      if (c == '\'') {
        // A doubled quote stands for one literal quote: 'it''s' reads as it's.
        if (pos_ < text_.size() && text_[pos_] == '\'') {
          value += '\'';
          ++pos_;
          continue;
        }
        break;
      }
      // Control bytes other than tab are refused. Bytes from 0x80 up pass here and are checked as
      // UTF-8 once the string is complete.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        Fail("control character " + DescribeByte(c) + " in a string");
      value += c;
    }
    if (!IsValidUtf8(value)) Fail("the string is not valid UTF-8");
    return value;
  }

  std::string_view resource_;
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  // Advancing once fills the lookahead, so current_ holds the first token before parsing starts.
  Parser(std::string_view resource, std::string_view text) : resource_(resource), lexer_(resource, text) { Advance(); }

  ObjectDescription ParseRoot() {
    ObjectDescription root = ParseObject(1);
    // Anything after the root's closing end is an error.
    if (current_.kind != TokenKind::End)
      Fail("expected the end of the text after the last 'end', found " + Describe(current_));
    return root;
  }

 private:
  void Advance() { current_ = lexer_.Next(); }

  [[noreturn]] void Fail(const std::string& message) const {
    throw EDescriptionError(std::string(resource_), current_.line, message);
  }

  bool AtKeyword(std::string_view keyword) const {
    return current_.kind == TokenKind::Identifier && current_.text == keyword;
  }

  std::string ExpectIdentifier(const std::string& what) {
    if (current_.kind != TokenKind::Identifier) Fail("expected " + what + ", found " + Describe(current_));
    std::string name = current_.text;
    Advance();
    return name;
  }

  void ExpectSymbol(const std::string& symbol, const std::string& context) {
    if (current_.kind != TokenKind::Symbol || current_.text != symbol) {
      Fail("expected '" + symbol + "' " + context + ", found " + Describe(current_));
    }
    Advance();
  }

  ObjectDescription ParseObject(int depth) {
    // The root has depth 1, so at most kMaxObjectDepth levels nest, which bounds the recursion.
    if (depth > kMaxObjectDepth) Fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (!AtKeyword("object")) Fail("expected 'object', found " + Describe(current_));
    ObjectDescription object;
    // An object's line is that of its object keyword.
    object.line = current_.line;
    Advance();
    object.name = ExpectIdentifier("the object's name");
    ExpectSymbol(":", "between the object's name and its class");
    object.class_name = ExpectIdentifier("the object's class");
    // Inside an object, "object" starts a child and any other identifier starts a property, so the
    // two may interleave.
    while (!AtKeyword("end")) {
      if (current_.kind == TokenKind::End) Fail("expected 'end' to close object '" + object.name + "'");
      if (AtKeyword("object")) {
        object.children.push_back(ParseObject(depth + 1));
      } else {
        object.properties.push_back(ParseProperty());
      }
    }
    Advance();
    return object;
  }

  PropertyAssignment ParseProperty() {
    PropertyAssignment property;
    property.line = current_.line;
    property.name = ExpectIdentifier("a property name, 'object' or 'end'");
    // Dotted names such as Font.Size are joined into one property name.
    while (current_.kind == TokenKind::Symbol && current_.text == ".") {
      Advance();
      // Appended, not "." + the part: GCC 12 warns wrongly (-Wrestrict) about
      // a literal put before a temporary string once it is inlined.
      property.name.append(".").append(ExpectIdentifier("a property name after '.'"));
    }
    ExpectSymbol("=", "after the property name '" + property.name + "'");
    property.value = ParseValue();
    return property;
  }

  PropertyValue ParseValue() {
    switch (current_.kind) {
      case TokenKind::Number: {
        const std::int64_t number = current_.number;
        Advance();
        return number;
      }
      case TokenKind::String: {
        std::string text = current_.text;
        Advance();
        return text;
      }
      case TokenKind::Identifier: {
        Identifier identifier{current_.text};
        Advance();
        return identifier;
      }
      case TokenKind::Symbol:
        // Among symbols, only '(' starts a value.
        if (current_.text == "(") return ParseStringList();
        break;
      case TokenKind::End:
        break;
    }
    // Fail always throws, so no value is returned past this point.
    Fail("expected a value (a number, a 'string', a name or a list in parentheses), found " + Describe(current_));
  }

  StringList ParseStringList() {
    Advance();  // (
    StringList list;
    // A list holds only strings and may be empty; anything else before ')' fails in ExpectSymbol.
    while (current_.kind == TokenKind::String) {
      list.push_back(current_.text);
      Advance();
    }
    ExpectSymbol(")", "to close the list (its items are 'strings')");
    return list;
  }

  std::string_view resource_;
  Lexer lexer_;
  Token current_;
};

}  // namespace

ObjectDescription ParseDescription(std::string_view resource, std::string_view text) {
  return Parser(resource, text).ParseRoot();
}

}  // namespace toolkit
