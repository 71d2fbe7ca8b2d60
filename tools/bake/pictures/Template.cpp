/*
 * Fills the {{...}} of a template by letting a few functions call each other in a circle.
 * `substitute` cuts out each expression, `evaluate` decides whether it is a name, a name with a
 * default or arithmetic, and `Arithmetic` hands names and brackets back to `evaluate`. A
 * parameter's value goes through `substitute` as well, so parameters can build on one another.
 * Results travel between these steps as text, and anything that cannot be worked out ends in a
 * std::runtime_error.
 */
#include "bake/pictures/Template.h"

#include "bake/pictures/Lettering.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {

namespace {

std::string evaluate(std::string_view expression, const Parameters& parameters);
std::string substitute(std::string_view text, const Parameters& parameters, bool isXml);

// Letters, digits and dots make up a word, so a parameter can only be looked up if its name holds
// nothing else.
size_t wordLength(std::string_view text) {
    const auto isInWord = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '.'; };
    return std::ranges::find_if_not(text, isInWord) - text.begin();
}

// The whole text has to be used up, so "12px" is refused. Empty text needs its own test, because
// there the end is reached without reading anything.
double toNumber(std::string_view text) {
    double number = 0;
    if (text.empty() || std::from_chars(text.begin(), text.end(), number).ptr != text.end()) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

// A stream writes six significant digits, so 2/3 becomes 0.666667. Brackets pass through here too
// and are rounded the same way.
std::string toText(double number) {
    return (std::ostringstream() << number).str();
}

/// An even number, so that the picture halves exactly.
double textWidth(const Parameters& parameters) {
    const double size = toNumber(evaluate("size", parameters));
    const double natural = outlineOf(platform::text::codePoints(evaluate("text", parameters)), size, size).advance;
    // A natural width of 101.3 gives 2 * ceil(50.65) = 102.
    return 2 * std::ceil(std::min(natural, toNumber(evaluate("fit|4096", parameters))) / 2);
}

/// Reads + - * / and brackets by recursive descent.
class Arithmetic {
public:
    Arithmetic(std::string_view expression, const Parameters& known) : rest(expression), parameters(known) {}

    // Text left over after the sum is an error: "2+3)" stops at the bracket.
    double whole() {
        const double value = sum();
        if (!rest.empty()) {
            throw std::runtime_error("cannot work out \"" + std::string(rest) + "\"");
        }
        return value;
    }

private:
    bool take(char sign) {
        const bool isNext = rest.starts_with(sign);
        rest.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    double sum() {
        double value = product();
        while (rest.starts_with('+') || rest.starts_with('-')) {
            // Only a plus is taken here. A minus stays for `factor` to read as a sign, so 8-2*3 is
            // worked out as 8 + (-2*3) = 2.
            take('+');
            value += product();
        }
        return value;
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) {
            return -factor();
        }
        const bool isBracket = take('(');
        // The inside of a bracket goes to `evaluate` as a whole, so it may hold a default: without
        // a parameter `gap`, (gap|4)*2 gives 8.
        const std::string_view inner = rest.substr(0, isBracket ? bracketLength() : wordLength(rest));
        rest.remove_prefix(inner.size() + (isBracket ? 1 : 0));
        // Empty text counts as a literal so that `toNumber` refuses it, as after the sign in "3+".
        const bool isLiteral = inner.empty() || (!isBracket && std::isalpha(inner.front()) == 0);
        return isLiteral ? toNumber(inner) : toNumber(evaluate(inner, parameters));
    }

    size_t bracketLength() const {
        int depth = 1;
        for (size_t length = 0; length < rest.size(); ++length) {
            depth += static_cast<int>(rest[length] == '(') - static_cast<int>(rest[length] == ')');
            if (depth == 0) {
                return length;
            }
        }
        throw std::runtime_error("a bracket is not closed");
    }

    std::string_view rest;
    const Parameters& parameters;
};

std::string evaluate(std::string_view expression, const Parameters& parameters) {
    const std::string_view name = expression.substr(0, wordLength(expression));
    const std::string_view rest = expression.substr(name.size());
    const bool isName = !name.empty() && std::isalpha(name.front()) != 0;
    // `width` and `width|10` are looked up, while `width-2` has other text after the word and goes
    // to the arithmetic.
    if (!isName || !(rest.empty() || rest.starts_with('|'))) {
        return toText(Arithmetic(expression, parameters).whole());
    }
    if (const auto found = parameters.find(name); found != parameters.end()) {
        // A value may use the other parameters, but not itself.
        Parameters others = parameters;
        // Each level takes one name away, so even two parameters that refer to each other run out
        // of names instead of recursing forever.
        others.erase(found->first);
        return substitute(found->second, others, false);
    }
    if (name == "textWidth") {
        return toText(textWidth(parameters));
    }
    if (rest.empty()) {
        throw std::runtime_error("the parameter " + std::string(name) + " is not given");
    }
    const std::string_view fallback = rest.substr(1);
    // A colour such as #fff is taken as it stands. Any other default is evaluated, so `a|b|3`
    // tries a, then b, then 3, and a plain word has to be a parameter.
    return fallback.empty() || fallback.starts_with('#') ? std::string(fallback) : evaluate(fallback, parameters);
}

std::string substitute(std::string_view text, const Parameters& parameters, bool isXml) {
    std::string filled;
    for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a {{ is not closed");
        }
        std::string expression(text.substr(open + 2, close - open - 2));
        std::erase(expression, ' ');
        const std::string value = evaluate(expression, parameters);
        // Only the outermost call escapes. If nested values were escaped as well, an & would end
        // up as &amp;amp;.
        filled.append(text.substr(0, open)).append(isXml ? escapeXml(value) : value);
        text.remove_prefix(close + 2);
    }
    return filled.append(text);
}

} // namespace

std::string fillTemplate(std::string_view svg, const Parameters& parameters) {
    return substitute(svg, parameters, true);
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '"' ? "&quot;" : std::string(1, letter);
    }
    return escaped;
}

} // namespace bake
