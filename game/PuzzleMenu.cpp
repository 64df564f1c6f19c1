#include "game/Board.h"
#include "game/Puzzle.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace quirlex {
namespace {

// The largest magnitude that the player's answer names, or nothing for an answer that is
// not a number. Surrounding spaces are dropped and a decimal point counts as a comma,
// since players type either; a magnitude above 10, also one beyond the double range,
// gives 10.
std::optional<float> betragAusAntwort(std::string_view antwort) {
    const auto anfang = antwort.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return std::nullopt;
    }
    std::string zahl(antwort.substr(anfang, antwort.find_last_not_of(" \t") + 1 - anfang));
    std::replace(zahl.begin(), zahl.end(), '.', ',');
    if (!isNumeric(zahl)) {
        return std::nullopt;
    }
    const double betrag = std::fabs(readNumber(zahl));
    return betrag > 10 ? 10.0f : static_cast<float>(betrag);
}

} // namespace

void Puzzle::MNeu() {
    NeuesSpiel();
}

void Puzzle::MTest() {
    TermTesten();
}

// Asks until the answer is a number: cancelling, an empty answer and any other text open
// the box again, each time with the current value as the default.
void Puzzle::MMax() {
    for (;;) {
        const std::string antwort = board_.inputBox("Gebe den maximalen Betrag der Zahlen ein",
                                                    Titel, singleText(stand_.MaxBetrag));
        if (const std::optional<float> betrag = betragAusAntwort(antwort)) {
            stand_.MaxBetrag = *betrag;
            return;
        }
    }
}

void Puzzle::M0() {
    stand_.Stellen = 0;
    NeuesSpiel();
}

void Puzzle::M1() {
    stand_.Stellen = 1;
    NeuesSpiel();
}

void Puzzle::MTipp() {
    Tipp();
}

void Puzzle::MInfo() {
    board_.messageBox("Quirlex Ver. 1.0. Autor: " + autor_.name + ". Email: " + autor_.email + ".",
                      Titel);
}

void Puzzle::MEnde() {
    board_.close();
}

} // namespace quirlex
