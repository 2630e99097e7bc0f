-- Step 7 of the upgrade: two seats of tax offices are corrected.

if object_id(N'[usk]', N'U') is not null
begin
    update [usk] set [miasto] = N'Nowy Tomyśl' where [miasto] like N'Tomyśl%';

    update [usk] set [miasto] = N'Gryfino' where [miasto] like N'Gryfin%';
end;
