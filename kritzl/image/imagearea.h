// The cells of a picture that its images show.
#pragma once
#include "sheet.h"

namespace kritzl {

// Rows 0 to the last row that holds anything but blanks, columns 0 to the
// last such column of any row; one blank cell for a blank picture, since an
// image cannot be empty.
struct ImageArea {
    int rows;
    int cols;
};
ImageArea imageArea(const Worksheet& ws);

}  // namespace kritzl
