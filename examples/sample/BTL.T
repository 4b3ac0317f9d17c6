# Title block of the sample sheets, 180 x 40 mm at the paper scale 30
line -5400 0 0 0
line 0 0 0 1200
line 0 1200 -5400 1200
line -5400 1200 -5400 0
line -5400 600 0 600
line -3600 0 -3600 1200
line -1800 0 -1800 600
line -900 0 -900 600
text -4500 750 150 工程名称
text -1800 750 150 示例工程 条形基础
text -4500 150 150 基础剖面详图
text -2700 150 150 设计
text -1350 150 150 比例
text -450 150 150 1:30
