// The card that stands where an ad would play.
local t = (import 'text/languages.libsonnet').t;

{
  'Ad.Title': t('Ad placeholder', '广告占位', '廣告預留位', '광고 자리', '広告の仮表示', 'Chỗ đặt quảng cáo', 'Место для рекламы', 'Espacio de anuncio'),
  'Ad.Note': t(
    'This is not a real ad. On a phone, a video would play here.',
    '这不是真正的广告。在手机上，这里会播放视频。',
    '這不是真正的廣告。在手機上，這裡會播放影片。',
    '실제 광고가 아닙니다. 휴대폰에서는 여기서 영상이 재생됩니다.',
    '本物の広告ではありません。スマートフォンではここで動画が流れます。',
    'Đây không phải quảng cáo thật. Trên điện thoại, video sẽ phát ở đây.',
    'Это не настоящая реклама. На телефоне здесь шло бы видео.',
    'Esto no es un anuncio real. En un móvil, aquí se vería un vídeo.',
  ),
  'Ad.Wait': t(
    'Close now and you earn nothing',
    '现在关闭将得不到奖励',
    '現在關閉將得不到獎勵',
    '지금 닫으면 보상을 받을 수 없어요',
    '今閉じると報酬はもらえません',
    'Đóng bây giờ sẽ không có thưởng',
    'Закроете сейчас — награды не будет',
    'Si cierras ahora, no ganas nada',
  ),
  'Ad.Earned': t(
    'All done! Close to carry on',
    '看完啦！关闭即可继续',
    '看完囉！關閉即可繼續',
    '시청 완료! 닫고 계속하세요',
    '視聴完了！閉じて続けよう',
    'Xong rồi! Đóng để tiếp tục',
    'Готово! Закройте, чтобы продолжить',
    '¡Listo! Cierra para continuar',
  ),
}
