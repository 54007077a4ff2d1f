// The language of picture sheets (resources/Pictures/**/*.art), and its translation into plain SVG.
//
//     # A comment.
//     @button fit shadow=7 r=24 A=6fd8ff B=2488f5
//     <rect width='{w}' height='{h}' rx='{min(r,h/2)}' fill='LG($A,$B,0,{h})'/>
//     @button_add
//     +button:a6f55a,2fb84a
//
// Options on an entry's first line:
//     size=WxH        the grid, 100x100 unless given; it is stretched over the element
//     fit             the grid is the element's own size, so each size is drawn anew
//     slice=L,T,R,B   borders (or one number for all) that keep their size while the middle stretches
//     line=N ink=HEX  an outline of N canvas units round the shape, longer below
//     shadow=N        a shadow N canvas units down
//     pad=N           room for drawing N grid units outside the grid
//     any other       a parameter's default
// In the body:
//     $A to $Z        colour parameters, of six or eight digits
//     {w/2-r}         arithmetic on w, h and other parameters, with + - * / ( ) min max
//     LG(colours..., y0, y1)  HG(colours..., x0, x1)  RG(colours..., cx, cy, r)  gradients
//     +name:arguments pastes another entry; an entry of only that line also takes over its options
// A picture's name carries its arguments, "button:ffe45a,ffa21e,r=12": unnamed ones are $A, $B and so on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

using PictureArguments = std::map<std::string, std::string, std::less<>>;

struct PictureEntry {
    struct Line {
        int number = 0;
        std::string text;
    };

    std::string file;
    int line = 0;
    PictureArguments options;
    std::vector<Line> body;
};

using PictureEntries = std::map<std::string, PictureEntry, std::less<>>;

// "name:arguments", taken apart.
struct PictureCall {
    explicit PictureCall(std::string_view text);

    std::string_view name;
    std::string_view argumentText;
    PictureArguments Arguments() const;
};

// Adds a sheet's entries. Each mistake becomes a line of `problems`: "file:line: cause".
void ParsePictureSheet(const std::string& file, std::string_view text, PictureEntries& entries,
                       std::vector<std::string>& problems);

// The call's arguments, then the entry's options, then those of the entry that it stands for.
PictureArguments ResolveOptions(const PictureEntries& entries, const PictureEntry& entry, PictureArguments arguments);

// The entry as SVG elements. `arguments` holds w and h.
std::string ExpandPicture(const PictureEntries& entries, const PictureEntry& entry, PictureArguments arguments,
                          std::vector<std::string>& problems);

}  // namespace gridhold
