#!/usr/bin/env bash
# Writes a small seed corpus per harness into OUT/<harness>/ (default: ./fuzz-seeds):
# tiny pictures made with ImageMagick's convert (baseline, progressive, grey and CMYK
# JPEGs; plain, interlaced, transparent and animated GIFs; HEICs and AVIFs by heif-enc; BMP, PNG, ICO and friends for
# the Qt loader), a few settings files, installer scripts, setup files (tar, zstd, b2sum),
# uninstall logs, XScreenSaver files, launcher names, MIDI files and MP3s (ffmpeg), small
# programs and libraries (cc).
# Quick; scripts/fuzz runs it before every run.
set -euo pipefail
out=${1:-fuzz-seeds}
command -v convert >/dev/null || { echo "make-seeds.sh: ImageMagick's convert is missing" >&2; exit 1; }
rm -rf "$out"
harnesses=(jpeg gif heif qt_picture settings install_script setup_payload uninstall_log xscreensaver
  desktop_entry midi mp3 elf_dynamic)
mkdir -p "${harnesses[@]/#/$out/}"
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
# Colour profiles (ImageMagick embeds the first one it is given without converting): the
# profile parser and the conversion to sRGB, in every decoder that reads them.
adobe_rgb=/usr/share/color/icc/compatibleWithAdobeRGB1998.icc
if [ -f "$adobe_rgb" ]; then
  pattern 24x16 -quality 70 -profile "$adobe_rgb" "$out/jpeg/adobe-rgb.jpg"
  pattern 200x150 -quality 40 -profile "$adobe_rgb" "$out/jpeg/adobe-rgb-half-scale.jpg"
  pattern 24x16 -quality 70 -colorspace CMYK -profile "$adobe_rgb" "$out/jpeg/cmyk-rgb-profile.jpg"
else
  echo "make-seeds.sh: no colour profile seeds ($adobe_rgb is missing)" >&2
fi
# A phone's portrait photo: an Exif APP1 segment with orientation 6 after the start marker,
# so the EXIF reader and the turned decode are fuzzed too.
{
  head -c 2 "$out/jpeg/half-scale.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00II*\x00\x08\x00\x00\x00\x01\x00'
  printf '\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00\x00'
  tail -c +3 "$out/jpeg/half-scale.jpg"
} >"$out/jpeg/turned.jpg"

# GIF: the first frame is drawn on the logical screen at its own offset.
pattern 16x12 -colors 16 "$out/gif/plain.gif"
pattern 90x70 -colors 64 -interlace GIF "$out/gif/interlaced.gif"
convert -size 20x10 xc:white -fill black -draw 'rectangle 5,2 14,7' -transparent white \
  "$out/gif/transparent.gif"
convert -size 30x20 xc:navy \( -size 10x8 xc:yellow -repage +12+6 \) -loop 0 \
  "$out/gif/animated.gif"
convert -size 30x20 xc:navy -crop 10x8+12+6 "$out/gif/offset-frame.gif"
pattern 8x8 -colors 2 "$out/gif/two-colours.gif"

# HEIF: x265 and aom pictures, 8 and 10 bits, with and without alpha (heif-enc reads only
# RGB PNGs: palettes come out wrong and 16 bits make the AV1 encoder abort).
pattern 16x12 PNG24:"$work/rgb.png"
pattern 16x12 -alpha set -channel A -evaluate set 50% PNG32:"$work/alpha.png"
pattern 18x10 -depth 16 PNG48:"$work/deep.png"
heif-enc -q 50 "$work/rgb.png" -o "$out/heif/plain.heic" >/dev/null
heif-enc -q 50 "$work/alpha.png" -o "$out/heif/alpha.heic" >/dev/null
heif-enc -q 50 -b 10 "$work/deep.png" -o "$out/heif/ten-bit.heic" >/dev/null
heif-enc -q 50 "$work/rgb.png" -o "$out/heif/plain.avif" >/dev/null
heif-enc -q 50 "$work/alpha.png" -o "$out/heif/alpha.avif" >/dev/null
head -c 200 "$out/heif/plain.heic" >"$out/heif/truncated.heic"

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
# A text chunk that claims far more than the file holds, just after the header.
if [ -f "$out/qt_picture/rgb.png" ]; then
  { head -c 34 "$out/qt_picture/rgb.png"; printf '\x6b\x00\x00\x25tEXtkey\0'
    tail -c +35 "$out/qt_picture/rgb.png"; } >"$out/qt_picture/huge-text.png"
fi
if [ -f "$adobe_rgb" ]; then
  qt_seed 1 adobe-rgb.png png -size 12x9 gradient:red-green -profile "$adobe_rgb"
  qt_seed 1 adobe-rgb-alpha.png png -size 12x9 gradient:red-none -profile "$adobe_rgb"
  qt_seed 4 adobe-rgb.tif tiff -size 12x9 gradient:red-green -profile "$adobe_rgb"
  qt_seed 3 adobe-rgb.webp webp -size 12x9 gradient:red-green -profile "$adobe_rgb"
fi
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

# The installer script as the build writes it (CR LF lines).
script() { sed 's/$/\r/' >"$out/install_script/$1"; }
script full.iss <<'ISS'
[Setup]
AppName=My Saver
AppVerName=My Saver 1.0
DefaultDirName={pf}\My Saver
DefaultGroupName=My Saver
LicenseFile=license.txt
DisableStartupPrompt=yes
; the saver and its pictures
[Files]
Source: "/build/Saver.scr"; DestDir: "{sys}"; DestName: "My Saver.scr"; Flags: uninsneveruninstall
Source: "/build/pics/sun ""bright"".jpg"; DestDir: "{app}\sample"; DestName: "{{moon}.jpg"
Source: "/build/readme.txt"; DestDir: "{app}"; Flags: isreadme
[Registry]
Root: HKCU; Subkey: "Software\My Saver"; ValueType: string; ValueName: "Path"; ValueData: "{app}\sample"; Flags: uninsdeletekey
[INI]
Filename: "{win}\system.ini"; Section: "boot"; Key: "SCRNSAVE.EXE"; String: "{sys}\My Saver.scr"
[Icons]
Name: "{group}\My Saver"; Filename: "{sys}\My Saver.scr"; Parameters: "/s"; IconFilename: "{app}\icon.ico"
Name: "{userdesktop}\Read me"; Filename: "{app}\readme.txt"
[Run]
Filename: "{app}\readme.txt"; Description: "Read me"; Flags: postinstall skipifsilent shellexec
ISS
script odd.iss <<'ISS'
[setup]
appname = "Quoted; name"
[FILES]
Source: a; DestDir: {app}\..\x
Source: b; DestDir: "{app}"; DestName: "/etc/passwd"
[Registry]
Root: HKLM; Subkey: k; ValueType: dword; ValueName: n; ValueData: {unknown}
ISS

# Setup files: the first byte says what follows (0 a whole setup file, 1 a zstd payload,
# 2 a tar archive).
# The saver's file goes with its [Files] line: files/<line>/<name>.
saver_line=$(grep -n '^Source: "/build/Saver.scr"' "$out/install_script/full.iss" | cut -d: -f1)
mkdir -p "$work/setup/files/$saver_line" "$work/setup/runtime"
cp "$out/install_script/full.iss" "$work/setup/setup.iss"
printf 'licence\r\n' >"$work/setup/license.txt"
printf '#!/bin/sh\n' >"$work/setup/files/$saver_line/Saver.scr"
printf 'plugin' >"$work/setup/runtime/libmpegdll.so"
mkdir -p "$work/setup/extra"
printf 'notes' >"$work/setup/extra/notes.txt"
tarred() { tar --format=ustar --owner=0 --group=0 --blocking-factor=1 -C "$work/setup" -cf "$@"; }
tarred "$work/setup.tar" setup.iss license.txt "files/$saver_line/Saver.scr" runtime/libmpegdll.so
tarred "$work/other.tar" setup.iss extra/notes.txt
zstd -q -19 "$work/setup.tar" -o "$work/setup.tar.zst"
{ printf '\x02'; cat "$work/setup.tar"; } >"$out/setup_payload/archive.tar"
{ printf '\x02'; cat "$work/other.tar"; } >"$out/setup_payload/other.tar"
{ printf '\x01'; cat "$work/setup.tar.zst"; } >"$out/setup_payload/payload.zst"
le64() { printf "$(printf '%016x' "$1" | sed -E 's/(..)(..)(..)(..)(..)(..)(..)(..)/\\x\8\\x\7\\x\6\\x\5\\x\4\\x\3\\x\2\\x\1/')"; }
{
  printf '\x00#!/bin/sh\nexit 0\n'
  cat "$work/setup.tar.zst"
  printf VXSETUP1
  le64 17
  le64 "$(stat -c %s "$work/setup.tar.zst")"
  printf "$(b2sum -l 256 "$work/setup.tar.zst" | cut -c1-64 | sed 's/../\\x&/g')"
} >"$out/setup_payload/setup.run"

# Uninstall logs: %APP% is the application folder holding the log, %HOME% the home folder.
printf 'vexilsetup-uninstall-log\t1\napp\t%%APP%%\tMy Saver\nfolder\t%%APP%%/sample\nfile\t%%APP%%/sample/a\\tb.jpg\nregkey\tHKCU\tSoftware\\\\My Saver\nini\t%%APP%%/system.ini\tboot\tSCRNSAVE.EXE\t/x.scr\t=old\nini\t%%APP%%/w.ini\ts\tk\tv\t-\nxscreensaver\t%%HOME%%/.xscreensaver\t"My Saver"  /x.scr -root\t0\trandom\t3\tone\t12\t\n' \
  >"$out/uninstall_log/full.dat"
printf 'vexilsetup-uninstall-log\t1\napp\t%%APP%%\tX\nfile\t%%APP%%/out/etc/passwd\nfile\t%%APP%%/../x\nfolder\t%%HOME%%\n' \
  >"$out/uninstall_log/outside.dat"

# ~/.xscreensaver: the first byte picks the saver's path, the rest is the file.
xss() { { printf "\\x$1"; cat; } >"$out/xscreensaver/$2"; }
xss 00 settings-program.xss <<'XSS'
# XScreenSaver Preferences File
timeout:	0:10:00
mode:		random
selected:	2
programs:								      \
				maze -root				    \n\
  "My Label"			env '/opt/my savers/$HOME.scr' -root		    \n\
- GL: 				superquadrics -root			    \n\
-				noseguy -root				    \n

pointerHysteresis:	10
XSS
printf '\x01programs: a -root \\n b -root\nmode: one\nselected: 9\n' >"$out/xscreensaver/one-line.xss"
printf '\x02timeout: 1\nprograms: \\\n' >"$out/xscreensaver/open-end.xss"
printf '\x00' >"$out/xscreensaver/empty.xss"

# Launcher names, as FuzzedDataProvider splits them (a backslash and another character
# end a name): name, program, two arguments, comment, icon, category, file name, group.
printf 'My Saver\\;/usr/bin/saver\\;-root\\;--window-id\\;A saver\\;icon.png\\;X-Vexil\\;My Saver\\;My Group\\;' \
  >"$out/desktop_entry/plain"
printf 'A "quoted" $name\\;/opt/my savers/it'"'"'s.scr\\;%%f\\;a\\\\b `x`\\;line\nbreak\\;i\\;c\\;../../up\\;<Group & /x>\\;' \
  >"$out/desktop_entry/reserved"

# MIDI: format 0 and 1 files with a few events; one with a chunk that runs past the end.
midi() { printf "$2" >"$out/midi/$1"; }
midi format0.mid 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\24\0\377\121\3\7\241\40\0\300\5\0\220\74\100\140\200\74\0\0\377\57\0'
midi format1.mid 'MThd\0\0\0\6\0\1\0\2\0\140MTrk\0\0\0\13\0\377\121\3\7\241\40\0\377\57\0MTrk\0\0\0\16\0\221\100\100\201\0\201\100\0\0\377\57\0'
midi running-status.mid 'MThd\0\0\0\6\0\0\0\1\1\340MTrk\0\0\0\20\0\220\74\100\20\76\100\20\74\0\0\377\57\0'
midi cut.mid 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\1\0\0\220'

# MP3: short tones at a few rates, bit rates and channel counts; one cut short.
mp3() { ffmpeg -nostdin -loglevel error -f lavfi -i "sine=frequency=440:duration=$1" "${@:3}" \
  -f mp3 "$out/mp3/$2"; }
mp3 0.1 mono-8k.mp3 -ar 8000 -ac 1 -b:a 8k
mp3 0.05 stereo-44k.mp3 -ar 44100 -ac 2 -b:a 64k
mp3 0.1 vbr-22k.mp3 -ar 22050 -ac 1 -q:a 7
mp3 0.05 tagged.mp3 -ar 32000 -ac 1 -b:a 32k -metadata title=Tone -id3v2_version 3
head -c 700 "$out/mp3/stereo-44k.mp3" >"$out/mp3/cut.mp3"

# ELF: a library with a soname and a run path, a program that needs it, one cut short.
echo 'int seed(void) { return 1; }' >"$work/seed.c"
cc -shared -fPIC -Wl,-soname,libseed.so.1 -Wl,-rpath,'$ORIGIN/../lib:/opt/seed' \
  -o "$out/elf_dynamic/libseed.so.1" "$work/seed.c"
echo 'int seed(void); int main(void) { return seed(); }' >"$work/main.c"
cc -o "$out/elf_dynamic/program" "$work/main.c" "$out/elf_dynamic/libseed.so.1" -Wl,--enable-new-dtags
head -c 2000 "$out/elf_dynamic/program" >"$out/elf_dynamic/cut-program"

for d in "${harnesses[@]}"; do
  [ -n "$(ls -A "$out/$d")" ] || { echo "make-seeds.sh: no seeds for $d" >&2; exit 1; }
done
