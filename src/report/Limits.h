// How large the numbers may be that the user types, and how many characters they may have.
#pragma once

constexpr double LargestAmount = 999999.99;
constexpr int AmountLength = 9;
constexpr int SignedAmountLength = 10;

constexpr double LargestRate = 999999.9999;
constexpr int RateLength = 11;

constexpr int MostDaysAway = 366;
constexpr int CountLength = 3;
