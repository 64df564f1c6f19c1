// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MenuTree.h"

#include <array>
#include <string>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quirlex::ui {
namespace {

// A caption's "&" marks the letter that Alt opens on the bar; Qt draws no "&" and
// underlines the letter where the style shows mnemonics.
QAction* addItem(QWidget& menu, const char* name, const char* caption,
                 const QList<QKeySequence>& keys = {}) {
    // The menu becomes the action's parent and so deletes it; addAction alone only lists it.
    // makeExclusiveChoice relies on this parent too.
    auto* action = new QAction(QString::fromUtf8(caption), &menu);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    menu.addAction(action);
    return action;
}

// A template because QMenuBar and QMenu each have their own addMenu, with no common base that
// declares it.
template <class Parent> QMenu* addSubmenu(Parent& parent, const char* name, const char* caption) {
    auto* menu = parent.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // The parent lists a submenu through its menuAction, so that action carries the name as well
    // as the menu itself.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

MenuItems buildMenuTree(QMenuBar& bar) {
    MenuItems menu{};
    menu.mNeu = addItem(bar, "MNeu", "&Neues Spiel", {QKeySequence(Qt::CTRL | Qt::Key_N)});
    menu.mTest = addItem(bar, "MTest", "&Term testen");
    // H alone, too: no tile shows a letter, so typing a term never needs it.
    menu.mTipp = addItem(bar, "MTipp", "Ti&pp",
                         {QKeySequence(Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_H)});
    menu.mRaetsel = addSubmenu(bar, "MRaetsel", "&Rätsel");
    menu.mCodeKopieren = addItem(*menu.mRaetsel, "MCodeKopieren", "Rätselcode &kopieren");
    menu.mCodeEingeben = addItem(*menu.mRaetsel, "MCodeEingeben", "Rätselcode &eingeben…");
    menu.mTagesraetsel = addItem(*menu.mRaetsel, "MTagesraetsel", "&Tagesrätsel");
    // The mnemonic is g because "Rätselcode eingeben" already takes e in this menu.
    menu.mErgebnis = addItem(*menu.mRaetsel, "MErgebnis", "Er&gebnis kopieren");
    menu.mLoesungen = addItem(*menu.mRaetsel, "MLoesungen", "&Lösungen");
    menu.mRegeln = addItem(*menu.mRaetsel, "MRegeln", "&Spielregeln", {QKeySequence(Qt::Key_F1)});
    menu.mStatistik = addItem(bar, "MStatistik", "&Statistik");
    QMenu* einstellungen = addSubmenu(bar, "MEinstellungen", "&Einstellungen");
    menu.mMax = addItem(*einstellungen, "MMax", "&Maximum");
    QMenu* stellen = addSubmenu(*einstellungen, "MStellen", "&Dezimalstellen");
    menu.m0 = addItem(*stellen, "M0", "&0");
    menu.m1 = addItem(*stellen, "M1", "&1");
    makeExclusiveChoice(std::array{menu.m0, menu.m1});
    QMenu* schwierigkeit = addSubmenu(*einstellungen, "MSchwierigkeit", "&Schwierigkeit");
    for (std::size_t k = 0; k < menu.mSchwierigkeit.size(); ++k) {
        // The index is the enum value, here and where PuzzleWindow connects or checks these items,
        // so the array must keep the enum's order.
        const std::string name(schwierigkeitName(static_cast<Schwierigkeit>(k)));
        // Each class begins with a letter of its own.
        menu.mSchwierigkeit[k] =
            addItem(*schwierigkeit, ("M" + name).c_str(), ("&" + name).c_str());
    }
    // Only after the loop: before it the array still holds null pointers, and the first one is
    // dereferenced for its parent.
    makeExclusiveChoice(menu.mSchwierigkeit);
    menu.mInfo = addItem(bar, "MInfo", "&Info");
    // E opens "Einstellungen" and N is "Neues Spiel", which leaves d for this item.
    menu.mEnde = addItem(bar, "MEnde", "En&de", {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    return menu;
}

// The span must not be empty, since front() is read unconditionally. Nothing is checked here;
// PuzzleWindow does that later with setChecked, which emits no triggered signal and so doesn't run
// the item's routine.
void makeExclusiveChoice(std::span<QAction* const> items) {
    auto* group = new QActionGroup(items.front()->parent());
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

} // namespace quirlex::ui
