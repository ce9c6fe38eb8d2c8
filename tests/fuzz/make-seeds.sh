#!/usr/bin/env bash
# Writes a small seed corpus per harness into OUT/<harness>/ (default: ./fuzz-seeds):
# tiny pictures made with ImageMagick's convert (baseline, progressive, grey and CMYK
# JPEGs; plain, interlaced, transparent and animated GIFs; BMP, PNG, ICO and friends for
# the Qt loader) and a few settings files. Quick; scripts/fuzz runs it before every run.
set -euo pipefail
out=${1:-fuzz-seeds}
command -v convert >/dev/null || { echo "make-seeds.sh: ImageMagick's convert is missing" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"/{jpeg,gif,qt_picture,settings}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A picture with some structure, so decoders see more than one flat block.
pattern() { convert -size "$1" gradient:red-blue \( -seed 7 -size "$1" plasma:fractal \) \
  -compose blend -define compose:args=50 -composite "${@:2}"; }

# JPEG: the DCT-reduced path needs pictures larger than the harness's 64x48 box.
pattern 16x12 -quality 80 "$out/jpeg/baseline.jpg"
pattern 200x150 -quality 40 "$out/jpeg/half-scale.jpg"
pattern 600x450 -quality 20 -sampling-factor 2x2 "$out/jpeg/eighth-scale.jpg"
pattern 40x30 -quality 70 -interlace Plane "$out/jpeg/progressive.jpg"
pattern 24x16 -quality 70 -colorspace Gray "$out/jpeg/grey.jpg"
pattern 24x16 -quality 70 -colorspace CMYK "$out/jpeg/cmyk.jpg"
pattern 96x72 -quality 70 -colorspace CMYK -interlace Plane "$out/jpeg/cmyk-progressive.jpg"
pattern 17x9 -quality 90 -sampling-factor 1x1 "$out/jpeg/odd-444.jpg"
head -c 300 "$out/jpeg/half-scale.jpg" >"$out/jpeg/truncated.jpg"

# GIF: the first frame is drawn on the logical screen at its own offset.
pattern 16x12 -colors 16 "$out/gif/plain.gif"
pattern 90x70 -colors 64 -interlace GIF "$out/gif/interlaced.gif"
convert -size 20x10 xc:white -fill black -draw 'rectangle 5,2 14,7' -transparent white \
  "$out/gif/transparent.gif"
convert -size 30x20 xc:navy \( -size 10x8 xc:yellow -repage +12+6 \) -loop 0 \
  "$out/gif/animated.gif"
convert -size 30x20 xc:navy -crop 10x8+12+6 "$out/gif/offset-frame.gif"
pattern 8x8 -colors 2 "$out/gif/two-colours.gif"

# Qt generic loader: the first byte picks the extension in the harness's table
# (0 .bmp, 1 .png, 2 .ico, 3 .webp, 4 .tif, 5 .svg, 6 .tga, 7 .ppm).
qt_seed() {  # index name writer convert-arguments... (writer: ImageMagick's format name)
  local index=$1 name=$2 writer=$3
  shift 3
  if convert "$@" "$writer:$work/in" 2>/dev/null; then
    { printf "\\x$(printf %02x "$index")"; cat "$work/in"; } >"$out/qt_picture/$name"
  else
    echo "make-seeds.sh: skipped $name (convert cannot write it)" >&2
  fi
}
qt_seed 0 rgb.bmp bmp -size 12x9 gradient:red-blue -type TrueColor
qt_seed 0 palette.bmp bmp -size 13x7 gradient:red-blue -colors 16 -type Palette
qt_seed 0 rle8.bmp bmp3 -size 20x10 xc:white -fill red -draw 'rectangle 3,3 9,8' -colors 4 \
  -type Palette -compress RLE
qt_seed 0 alpha.bmp bmp -size 10x10 gradient:red-none -define bmp:format=bmp4
qt_seed 1 rgb.png png -size 12x9 gradient:red-blue
qt_seed 1 alpha.png png -size 12x9 gradient:red-none
qt_seed 1 palette.png png8 -size 12x9 gradient:red-blue -colors 8
qt_seed 1 interlaced.png png -size 15x11 gradient:green-yellow -interlace PNG
qt_seed 2 icon.ico ico -size 16x16 gradient:red-none
qt_seed 3 picture.webp webp -size 12x9 gradient:red-blue -quality 50
qt_seed 4 picture.tif tiff -size 12x9 gradient:red-blue
qt_seed 6 picture.tga tga -size 12x9 gradient:red-blue
qt_seed 7 picture.ppm ppm -size 12x9 gradient:red-blue
printf '\x05<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect x="2" y="2" width="8" height="5" fill="red"/><circle cx="15" cy="5" r="4" fill="blue" opacity="0.5"/></svg>' \
  >"$out/qt_picture/picture.svg"

# Settings files. %ROOT% is the harness's install folder (a "sample" folder of pictures,
# a "favorites" folder with shortcuts, a licence text).
cat >"$out/settings/full.002" <<'INI'
[Set]
ImageSize=2
ImageSequence=2
ClearOldImage=1
ImageInterval=5
BackgroundColor=16777215
EffectSpeed2=1
PicturePath=C:\Pictures\
PlayMusic=1
RandomMusic=1
MouseMove=1
FlashSize=1
FlashQuality=3
VideoSize=2
WebInterval=30
ScrName=My Saver
Back_Mode_UseColor=0
Back_Image_Filename=background\sky.jpg
Build_ReadmeText=first line$$second line
Build_LicenseText=
resell=1
title=Another Title
[set]
useeffects=1,2,3,150,151,152,x,7
[Caption]
Position=5
X=100
Y=-20
FontName=DejaVu Sans
FontSize=14
FontColor=255
FontBold=1
[captions]
a.jpg=The first picture
[effects]
a.jpg=12,40,
B.JPG=
[Pictures]
%ROOT%/sample/=1
C:\Old Pictures\a.jpg=1
%ROOT%/sample/c.gif=0
missing.jpg=1
%ROOT%/sample/d.bmp
[Music]
%ROOT%/sample/e.mp3=1
[Flash]
%ROOT%/sample/f.swf=1
(External) %ROOT%/sample/a.jpg=1
http://example.com/movie.swf=1
[Video]
http://example.com/watch?id**5=1
(URL) %ROOT%/sample/a.jpg=1
[RealVideo]
http://example.com/watch?id**5=1
[Web]
(URL) http://example.com/=1
(File) %ROOT%/licensetext.txt=1
(Favorites) %ROOT%/favorites/=1
(Resource) %ROOT%/sample/a.jpg=1
(Resource) missing.css=1
INI
printf '\xef\xbb\xbf; saved on Windows\r\n[SET]\r\nImageInterval=  7  \r\nFontName="Quoted Name"\r\n[pictures]\r\nC:\\Bilder\\Gr\xfc\xdfe.jpg=1\r\nno value line\r\n[Set]\r\nImageInterval=9\r\n# comment\r\n[Web]\r\n(Favorites) C:\\Favorites\\=1\r\n' \
  >"$out/settings/windows.002"
cat >"$out/settings/odd-values.002" <<'INI'
[Set]
ImageInterval=99999999999999999999
BackgroundColor=-1
EffectSpeed2=12abc
ImageSize=
X=+-3
[Caption]
Position=9
[set]
useeffects=4
[
]=
=value
[Pictures]
%ROOT%/sample/a.jpg=0x1
%ROOT%/sample/=no
INI
: >"$out/settings/empty.002"

for d in jpeg gif qt_picture settings; do
  [ -n "$(ls -A "$out/$d")" ] || { echo "make-seeds.sh: no seeds for $d" >&2; exit 1; }
done
