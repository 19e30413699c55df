// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace halvory {

// Tells assistive technology what a control is to a designer ("Voltage in
// volts", "Choke inductance in henry") and what it is for. A screen reader
// says the name of a control as it takes the focus, then its description.
void Describe(QWidget* control, const QString& name, const QString& description);

} // namespace halvory
