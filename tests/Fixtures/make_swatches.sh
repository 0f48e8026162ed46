#!/bin/sh
# Makes Swatches.ogv: ten frames of 44 x 36 in one second, with a tone. Red and green quarters lie above a blue and a
# grey one, and the grey is 20 times the frame's number. Neither side is a multiple of 16, so the codec pads both.
cd "$(dirname "$0")" || exit
grey='gte(X,22)*gte(Y,18)*20*N'
ffmpeg -y -loglevel error -f lavfi -i "color=s=44x36:r=10:d=1,format=gbrp,geq=\
r='200*lt(X,22)*lt(Y,18)+$grey':g='200*gte(X,22)*lt(Y,18)+$grey':b='200*lt(X,22)*gte(Y,18)+$grey'" \
    -f lavfi -i sine=f=440:d=1 -c:v libtheora -pix_fmt yuv420p -q:v 10 -g 4 -c:a libvorbis -fflags +bitexact Swatches.ogv
