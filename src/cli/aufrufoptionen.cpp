#include "aufrufoptionen.h"

#include <algorithm>
#include <string_view>

namespace quarvel {

void aufruf_einrichten(CLI::App& app) {
  app.set_help_flag();
  app.allow_windows_style_options(false);
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();
}

void rechenoptionen_anmelden(CLI::App& app, Rechenoptionen& o) {
  std::vector<std::string> kuerzel;
  for (const Sprache& s : sprachen) kuerzel.emplace_back(s.kuerzel);
  // The checks run before the callbacks: a value that reaches them is one
  // of the members.
  app.add_option_function<std::string>("--lang",
                                       [&o](const std::string& k) { o.sprache = sprache_zu(k).value_or(quellsprache); })
      ->type_name("LANG")
      ->check(CLI::IsMember(kuerzel));
  app.add_option_function<std::string>("--hopper",
                                       [&o](const std::string& m) {
                                         o.trichtermethode =
                                             m == "radial" ? Trichtermethode::radialfeld : Trichtermethode::naeherung;
                                       })
      ->type_name("approximation|radial")
      ->check(CLI::IsMember({"approximation", "radial"}));
}

CLI::Validator dateiname() {
  return {[](const std::string& s) { return s.empty() ? std::string("needs a file name") : std::string(); }, ""};
}

std::optional<std::string> aufruf_lesen(CLI::App& app, std::vector<std::string> argumente) {
  // The library takes the arguments from the back of the list.
  std::reverse(argumente.begin(), argumente.end());
  try {
    app.parse(argumente);
  } catch (const CLI::ParseError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace quarvel
