// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of one choke design: every input, assumption and result.
//
// The choke is designed as a single-phase transformer of ratio 1:1 whose rating
// is half of voltage times current. The main window owns one record for its
// whole life; only the stages in design_stages.h write it, and the window and
// the report read it. Every field is a double and starts at 0; nothing is ever
// rounded, not even Turns or AirGapCount. The fields stand in the order in
// which the design method introduces them.

namespace halvory {

struct DesignRecord {
    double RatedVoltage = 0;       // operating voltage V, volts
    double RatedCurrent = 0;       // operating current I, amperes
    double RatedFrequency = 0;     // operating frequency f, hertz
    double RatedVA = 0;            // rating of the 1:1 transformer, V * I / 2, VA
    double TurnsPerVolt = 0;       // Te: proposed, then as confirmed by the designer
    double CoreFlux = 0;           // flux in the core, webers
    double StackingFactor = 0;     // of the laminations, no unit
    double MaxFluxDensity = 0;     // Bmax, webers per square metre
    double CurrentDensity = 0;     // in the conductor, amperes per square millimetre
    double NetCoreArea = 0;        // square metres
    double GrossCoreArea = 0;      // square metres
    double CentralLimbWidth = 0;   // metres
    double Turns = 0;              // number of turns, kept with its fraction
    double CalculatedDiameter = 0; // required bare conductor diameter, mm
    double ConductorArea = 0;      // mm^2: required, then that of the chosen conductor
    double SpaceFactor = 0;        // window space factor of the winding, no unit
    double NominalDiameter = 0;    // bare diameter of the chosen conductor, mm
    double CoatedDiameter = 0;     // diameter over the covering, mm
    double RequiredWindowArea = 0; // window area the winding needs, mm^2
    double SelectedWindowArea = 0; // window area of the chosen lamination, mm^2
    double IronMmf = 0;            // reported as mmf required for the iron parts, A/m
    double Impedance = 0;          // V / I, ohms
    double AirGapLength = 0;       // as its formula gives it, reported in mm
    double AirGapCount = 0;        // air gaps in series with the flux path
    double Inductance = 0;         // henry

    friend bool operator==(const DesignRecord&, const DesignRecord&) = default;
};

} // namespace halvory
