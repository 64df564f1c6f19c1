// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MenuTree.h"

#include <string>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quirlex::ui {
namespace {

// The captions hold no "&", so Qt underlines no letter and binds no Alt key.
QAction* addItem(QWidget& menu, const char* name, const char* caption) {
    auto* action = new QAction(QString::fromUtf8(caption), &menu);
    action->setObjectName(QString::fromLatin1(name));
    menu.addAction(action);
    return action;
}

template <class Parent> QMenu* addSubmenu(Parent& parent, const char* name, const char* caption) {
    auto* menu = parent.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

MenuItems buildMenuTree(QMenuBar& bar) {
    MenuItems menu{};
    menu.mNeu = addItem(bar, "MNeu", "Neues Spiel");
    menu.mTest = addItem(bar, "MTest", "Term testen");
    menu.mTipp = addItem(bar, "MTipp", "Tipp");
    menu.mRaetsel = addSubmenu(bar, "MRaetsel", "Rätsel");
    menu.mCodeKopieren = addItem(*menu.mRaetsel, "MCodeKopieren", "Rätselcode kopieren");
    menu.mCodeEingeben = addItem(*menu.mRaetsel, "MCodeEingeben", "Rätselcode eingeben…");
    menu.mTagesraetsel = addItem(*menu.mRaetsel, "MTagesraetsel", "Tagesrätsel");
    menu.mErgebnis = addItem(*menu.mRaetsel, "MErgebnis", "Ergebnis kopieren");
    menu.mLoesungen = addItem(*menu.mRaetsel, "MLoesungen", "Lösungen");
    menu.mStatistik = addItem(bar, "MStatistik", "Statistik");
    QMenu* einstellungen = addSubmenu(bar, "MEinstellungen", "Einstellungen");
    menu.mMax = addItem(*einstellungen, "MMax", "Maximum");
    QMenu* stellen = addSubmenu(*einstellungen, "MStellen", "Dezimalstellen");
    menu.m0 = addItem(*stellen, "M0", "0");
    menu.m1 = addItem(*stellen, "M1", "1");
    QMenu* schwierigkeit = addSubmenu(*einstellungen, "MSchwierigkeit", "Schwierigkeit");
    auto* klassen = new QActionGroup(schwierigkeit); // one checked at a time
    for (std::size_t k = 0; k < menu.mSchwierigkeit.size(); ++k) {
        const std::string name(schwierigkeitName(static_cast<Schwierigkeit>(k)));
        QAction* item = addItem(*schwierigkeit, ("M" + name).c_str(), name.c_str());
        item->setCheckable(true);
        klassen->addAction(item);
        menu.mSchwierigkeit[k] = item;
    }
    menu.mInfo = addItem(bar, "MInfo", "Info");
    menu.mEnde = addItem(bar, "MEnde", "Ende");
    return menu;
}

} // namespace quirlex::ui
