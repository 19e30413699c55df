// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvory {

// The main window's own controls, under the names the page flow uses for them.
// They are created from the table in control_table.cpp; the table viewer's
// controls (the grid, its title, its switch buttons and the sketch) belong to
// TableViewer.
struct MainControls {
    // The rating and assumptions pages.
    QLabel* Label3 = nullptr; // the help area behind the left part of both pages
    QFrame* Shape1 = nullptr; // the frame around the boxes
    QLabel* Label7 = nullptr; // the heading
    QLabel* Label4 = nullptr; // row captions
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label8 = nullptr; // row units
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text1 = nullptr;       // voltage
    QLineEdit* Text2 = nullptr;       // current
    QLineEdit* Text3 = nullptr;       // frequency
    QLineEdit* Text4 = nullptr;       // turns per volt
    QLineEdit* Text5 = nullptr;       // maximum flux density
    QLineEdit* Text6 = nullptr;       // current density
    QLineEdit* Text8 = nullptr;       // stacking factor
    QLineEdit* Text11 = nullptr;      // number of air gaps
    QPushButton* Command9 = nullptr;  // "&Clear"
    QPushButton* Command10 = nullptr; // "<<<"
    QPushButton* Command5 = nullptr;  // ">>>" of the rating page
    QPushButton* Command11 = nullptr; // ">>>" of the assumptions page

    // The conductor, window and result pages.
    QLabel* Label14 = nullptr;        // caption of the computed quantity
    QLabel* Label15 = nullptr;        // the computed quantity
    QLabel* Label18 = nullptr;        // its unit
    QLabel* Label16 = nullptr;        // caption of the first entry row
    QLabel* Label20 = nullptr;        // its unit
    QLabel* Label17 = nullptr;        // caption of the second entry row
    QLabel* Label21 = nullptr;        // its unit
    QLineEdit* Text9 = nullptr;       // nominal diameter
    QLineEdit* Text10 = nullptr;      // coated diameter
    QLineEdit* Text7 = nullptr;       // selected window area, then the inductance
    QPushButton* Command13 = nullptr; // "&New"
    QPushButton* Command14 = nullptr; // "&save"
    QPushButton* Command15 = nullptr; // "&Build sheet", beside "&New"

    // The Enter buttons: never seen, pressed by Enter as the default button.
    QPushButton* Command6 = nullptr;  // voltage typed: on to the current
    QPushButton* Command7 = nullptr;  // current typed: on to the frequency
    QPushButton* Command8 = nullptr;  // frequency typed: on to "&Clear"
    QPushButton* Command3 = nullptr;  // the nominal-diameter step
    QPushButton* Command4 = nullptr;  // the coated-diameter step
    QPushButton* Command12 = nullptr; // the window-area step
};

} // namespace halvory
