#pragma once

namespace foundation_testing {

// A German catalog source: a greeting, a text with a context, and plurals with and without one.
inline constexpr char kGermanPo[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Hello {0}"
msgstr "Hallo {0}"

msgctxt "button"
msgid "Close"
msgstr "Schließen"

msgid "{0} day"
msgid_plural "{0} days"
msgstr[0] "{0} Tag"
msgstr[1] "{0} Tage"

msgctxt "age"
msgid "{0} year"
msgid_plural "{0} years"
msgstr[0] "{0} Jahr"
msgstr[1] "{0} Jahre"
)";

}  // namespace foundation_testing
