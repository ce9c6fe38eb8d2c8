#!/usr/bin/env bash
# Draws the sample pictures t1.jpg / t2.jpg and the demonstration pictures in demo/ with
# ImageMagick. They are the project's own work, under the project's licence; run again
# to remake them byte for byte on the same ImageMagick version.
set -euo pipefail
cd "$(dirname "$0")"
size=1280x720
draw() {  # name gradient shape-args...
  local name=$1 gradient=$2
  shift 2
  convert -size "$size" "gradient:$gradient" "$@" -quality 82 -strip "$name"
}
draw t1.jpg 'navy-skyblue' -fill '#ffd24a' -draw 'circle 640,360 640,160'
draw t2.jpg 'darkred-orange' -fill '#1d3557' -draw 'rectangle 440,160 840,560'
draw demo/01-dawn.jpg '#1b1f3a-#f08a5d' -fill '#ffe29a' -draw 'circle 640,520 640,380' \
  -fill '#2b2d42' -draw 'rectangle 0,560 1280,720'
draw demo/02-meadow.jpg '#87ceeb-#e0f7fa' -fill '#3a7d44' -draw 'ellipse 640,760 900,300 180,360' \
  -fill '#f4d35e' -draw 'circle 1050,150 1050,90'
draw demo/03-harbour.jpg '#0f4c75-#bbe1fa' -fill '#3282b8' -draw 'rectangle 0,470 1280,720' \
  -fill white -draw 'polygon 560,450 640,200 640,450' -fill '#6d4c41' -draw 'rectangle 520,450 760,490'
draw demo/04-night.jpg '#000010-#1a1a40' -fill '#f6f5ae' -draw 'circle 980,180 980,110' \
  -fill white -draw 'point 100,80' -draw 'circle 300,120 302,120' -draw 'circle 520,60 522,60' \
  -draw 'circle 200,300 202,300' -draw 'circle 700,220 702,220'
draw demo/05-stripes.jpg 'white-#dddddd' -fill '#e63946' -draw 'rectangle 0,0 256,720' \
  -fill '#f1faee' -draw 'rectangle 256,0 512,720' -fill '#a8dadc' -draw 'rectangle 512,0 768,720' \
  -fill '#457b9d' -draw 'rectangle 768,0 1024,720' -fill '#1d3557' -draw 'rectangle 1024,0 1280,720'
