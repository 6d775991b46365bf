// menu3
