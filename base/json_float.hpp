#pragma once
// Text of a floating-point number as the program writes it: the shortest
// digits that read back to the same double, laid out as plain decimal when
// 1e-5 <= |x| < 1e16 (a whole number keeps ".0": 1e15 is
// "1000000000000000.0"), else as digits and an exponent with no "+" and no
// leading zeros ("1e16", "1e-6", "1.2345678901234568e29"). Minus zero is
// "-0.0". Infinities and NaN have no JSON form; they are written "null".

#include <string>

namespace plyfold::base {

void append_json_float(std::string& out, double x);
std::string json_float_text(double x);

}  // namespace plyfold::base
